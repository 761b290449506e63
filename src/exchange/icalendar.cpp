/*
 * Builds an iCalendar document as one string: a fixed VCALENDAR header, then one VEVENT for each
 * event in the given order. Every line goes through foldContentLine, so each ends in CR LF and is
 * folded at 75 octets. Text values are escaped with the same escapeVCardText that vCard writing
 * uses.
 */
#include "exchange/icalendar.h"

#include "exchange/vcard.h"

#include <cstdio>

namespace tlv {

namespace {

std::string dateValue(const Date& date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

std::string start(const CalendarEvent& event) {
    // Without minuteOfDay the event is a whole-day DATE value. Otherwise the time has no zone and
    // no trailing Z, so it is floating local time. Example: minuteOfDay 570 gives 570/60 = 9 and
    // 570%60 = 30, written as T093000.
    if (!event.minuteOfDay) return "DTSTART;VALUE=DATE:" + dateValue(event.date);
    char time[16];
    std::snprintf(time, sizeof time, "T%02d%02d00", *event.minuteOfDay / 60, *event.minuteOfDay % 60);
    return "DTSTART:" + dateValue(event.date) + time;
}

} // namespace

std::string writeCalendar(const std::vector<CalendarEvent>& events, const std::string& stamp) {
    // Text values escape and lines fold by the same rules as vCard's.
    std::string text = foldContentLine("BEGIN:VCALENDAR") + foldContentLine("VERSION:2.0") +
                       foldContentLine("PRODID:-//Tolvane//Tolvane organizer//ZH") +
                       foldContentLine("CALSCALE:GREGORIAN") + foldContentLine("X-WR-CALNAME:Tolvane");
    for (const CalendarEvent& event : events) {
        text += foldContentLine("BEGIN:VEVENT");
        text += foldContentLine("UID:" + escapeVCardText(event.uid));
        // Every event carries the same stamp, the moment of this export, so DTSTAMP changes
        // between exports while UID stays the same.
        text += foldContentLine("DTSTAMP:" + stamp);
        text += foldContentLine(start(event));
        // The rule is written verbatim without escaping, because an RRULE value holds ';' and ','
        // as its own separators.
        if (!event.rule.empty()) text += foldContentLine("RRULE:" + event.rule);
        text += foldContentLine("SUMMARY:" + escapeVCardText(event.summary));
        if (!event.description.empty())
            text += foldContentLine("DESCRIPTION:" + escapeVCardText(event.description));
        if (!event.category.empty()) text += foldContentLine("CATEGORIES:" + escapeVCardText(event.category));
        // Whole-day entries do not make the person busy.
        if (!event.minuteOfDay) text += foldContentLine("TRANSP:TRANSPARENT");
        text += foldContentLine("END:VEVENT");
    }
    return text + foldContentLine("END:VCALENDAR");
}

} // namespace tlv
