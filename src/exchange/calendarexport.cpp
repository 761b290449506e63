/*
 * Turns a user's birthdays, enabled festivals and tasks into calendar events for writeCalendar,
 * concatenated in that order. A fixed solar date or a rule iCalendar can express becomes one event
 * at its first date in the range plus an RRULE. Lunar birthdays and festivals with lunar or
 * weekday keys are expanded instead into one dated event per matching day, each with a UID built
 * from the series UID and that date. A task's time gives a start minute and, for hourly or
 * minutely tasks, an HOURLY or MINUTELY rule limited by the date rule's filters.
 */
#include "exchange/calendarexport.h"

#include "core/database.h"

#include <algorithm>
#include <cstdio>

namespace tlv {

namespace {

// dateweek entry i maps to kWeekdays[i], so BYDAY is right only while dateweek begins with Monday.
constexpr const char* kWeekdays[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

std::string uidOf(std::string_view kind, int userId, const std::string& detail) {
    // Kind "task", user 3 and detail "17" give "task-3-17@tolvane", the same on every export of
    // the same row.
    return std::string(kind) + "-" + std::to_string(userId) + "-" + detail + "@tolvane";
}

// The UID of one dated event of a series that iCalendar cannot repeat by rule.
std::string datedUid(const std::string& uid, const Date& date) {
    // "festival-3-2@tolvane" on 2024-2-10 gives "festival-3-2-2024-2-10@tolvane".
    return uid.substr(0, uid.find('@')) + "-" + formatShortDate(date) + "@tolvane";
}

// The first year of the range (or up to eight years later, for 29 February) on which `dateIn`
// gives a date.
template <class DateIn> std::optional<Date> firstDate(const CalendarRange& range, DateIn dateIn) {
    // Eight years always include a 29 February, even across a century year that is no leap year:
    // 2097 to 2104 spans 2100.
    for (int year = range.firstYear; year < range.firstYear + 8; ++year)
        if (std::optional<Date> date = dateIn(year)) return date;
    return std::nullopt;
}

// "3.8" when the key is a solar key exactly as the day keys spell it.
std::optional<std::pair<int, int>> solarKey(const std::string& key) {
    const std::size_t dot = key.find('.');
    // Exactly one dot.
    if (dot == std::string::npos || key.find('.', dot + 1) != std::string::npos) return std::nullopt;
    try {
        const int month = std::stoi(key.substr(0, dot)), day = std::stoi(key.substr(dot + 1));
        // The round trip rejects spellings the day keys never use: "03.8" and "3.8x" both fail,
        // since to_string rebuilds "3.8".
        if (std::to_string(month) + "." + std::to_string(day) != key) return std::nullopt;
        // 2000 is a leap year, so "2.29" passes; firstDate then finds a year that has it.
        if (!isValidDate({2000, month, day})) return std::nullopt;
        return std::pair{month, day};
    } catch (const std::exception&) {
        // stoi throws on a part without digits, such as "a.1", or beyond int.
        return std::nullopt;
    }
}

std::optional<Date> dateIn(int year, int month, int day) {
    const Date date{year, month, day};
    // nullopt when the year lacks that day, such as 29 February 2023.
    return isValidDate(date) ? std::optional<Date>(date) : std::nullopt;
}

// The date rule as RRULE parts; nullopt for a rule that never holds.
struct DateRule {
    std::string frequency; // DAILY, WEEKLY, MONTHLY, YEARLY; empty for one date
    std::string filters;   // ";BYDAY=…" and the like
};
std::optional<DateRule> dateRuleOf(const TipRow& row) {
    if (row.date == "everyday") return DateRule{"DAILY", ""};
    if (row.date == "week") {
        std::string days;
        for (int i = 0; i < 7; ++i)
            if (isOn(row.dateweek[static_cast<std::size_t>(i)]))
                days += (days.empty() ? "" : ",") + std::string(kWeekdays[i]);
        // No weekday ticked means the rule never holds, and the task is left out.
        if (days.empty()) return std::nullopt;
        return DateRule{"WEEKLY", ";BYDAY=" + days};
    }
    if (row.date == "everymon" && row.dateeverymon >= 1 && row.dateeverymon <= 31)
        return DateRule{"MONTHLY", ";BYMONTHDAY=" + std::to_string(row.dateeverymon)};
    if (row.date == "everyyear" && isValidDate({2000, row.dateeveryyearmon, row.dateeveryyearday}))
        return DateRule{"YEARLY", ";BYMONTH=" + std::to_string(row.dateeveryyearmon) +
                                      ";BYMONTHDAY=" + std::to_string(row.dateeveryyearday)};
    // A single date has an empty frequency; a date that does not parse drops the task.
    if (row.date == "point" && parseShortDate(row.datepoint)) return DateRule{"", ""};
    return std::nullopt;
}

std::string taskSummary(const TipRow& row) {
    // A switched-on, non-empty tip memo names the event; otherwise the content without trailing
    // spaces, or a fixed caption when nothing is left.
    if (isOn(row.istipmemo) && !row.tipmemo.empty()) return row.tipmemo;
    std::string content = TipTexts(row).content;
    while (!content.empty() && content.back() == ' ') content.pop_back();
    return content.empty() ? "Tolvane任务" : content;
}

} // namespace

std::vector<CalendarEvent> birthdayEvents(const std::vector<Contact>& contacts, int userId,
                                          const CalendarRange& range) {
    std::vector<CalendarEvent> events;
    for (const Contact& contact : contacts) {
        // The reminders' own rule decides, so the calendar shows what the day tip shows.
        const ContactBirthday birthday{contact.name, contact.birthyear, contact.birthmon, contact.birthday,
                                       contact.birthlunar};
        if (!birthday.known()) continue;
        const std::string uid = uidOf("birthday", userId, std::to_string(contact.id));
        if (birthday.lunar != kBirthSolar) {
            // A lunar birthday moves against the solar year: one dated event on each of its days in
            // the range (the lunar years from the one before the first to the last).
            for (int year = range.firstYear - 1; year < range.firstYear + range.years; ++year) {
                const std::optional<Date> date = birthday.inLunarYear(year);
                // Days of the lunar year before the range, and of the last ones, may fall outside
                // the solar years; such dates are dropped.
                if (!date || date->year < range.firstYear || date->year >= range.firstYear + range.years)
                    continue;
                events.push_back(
                    {datedUid(uid, *date), contact.name + "的生日", "", "生日", *date, std::nullopt, ""});
            }
            continue;
        }
        // A solar birthday is one yearly series starting on its first date in the range.
        const std::optional<Date> first = firstDate(range, [&](int year) { return birthday.in(year); });
        if (!first) continue;
        events.push_back({uid, contact.name + "的生日", "", "生日", *first, std::nullopt, "FREQ=YEARLY"});
    }
    return events;
}

std::vector<CalendarEvent> festivalEvents(const FestivalLists& lists, int userId,
                                          const CalendarRange& range) {
    struct Dated {
        const FestivalEntry* entry;
        std::string uid;
    };
    std::vector<CalendarEvent> events;
    std::vector<Dated> dated; // lunar and week keys: found day by day
    const auto take = [&](const std::vector<FestivalEntry>& list, std::string_view kind) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const FestivalEntry& entry = list[i];
            // Entries switched off or without a key are skipped; i + 1 puts the list position into
            // the UID, so reordering a list changes the UIDs.
            if (!entry.on || entry.key.empty()) continue;
            const std::string uid = uidOf(kind, userId, std::to_string(i + 1));
            if (const auto solar = solarKey(entry.key)) {
                const auto [month, day] = *solar;
                if (const std::optional<Date> first =
                        firstDate(range, [&](int year) { return dateIn(year, month, day); }))
                    events.push_back({uid, entry.name, "", "节日", *first, std::nullopt, "FREQ=YEARLY"});
            } else {
                dated.push_back({&entry, uid});
            }
        }
    };
    take(lists.standard, "festival");
    take(lists.own, "ownfestival");
    // Without dated entries, the walk over every day of the range is skipped.
    if (dated.empty()) return events;
    // firstYear 2024 with two years walks 2024-01-01 to 2025-12-31, testing each dated key against
    // that day's keys.
    const int last = toDayNumber({range.firstYear + range.years - 1, 12, 31});
    for (int day = toDayNumber({range.firstYear, 1, 1}); day <= last; ++day) {
        const Date date = fromDayNumber(day);
        const DayKeySet keys = DayKeys(date);
        for (const Dated& d : dated)
            if (keys.matches(d.entry->key))
                events.push_back({datedUid(d.uid, date), d.entry->name, "", "节日", date, std::nullopt, ""});
    }
    return events;
}

std::vector<CalendarEvent> taskEvents(const std::vector<TipRow>& tasks, const CalendarRange& range) {
    std::vector<CalendarEvent> events;
    for (const TipRow& row : tasks) {
        const std::optional<DateRule> dateRule = dateRuleOf(row);
        if (!dateRule) continue;
        std::optional<int> minute;
        std::string timeFrequency; // HOURLY or MINUTELY when the task repeats within its days
        // A point time outside 0..23 hours or 0..59 minutes drops the task rather than shifting
        // it.
        if (row.time == "point" && row.timepointhour >= 0 && row.timepointhour < 24 &&
            row.timepointmin >= 0 && row.timepointmin < 60)
            minute = row.timepointhour * 60 + row.timepointmin;
        else if (row.time == "everyhour" && row.timeeveryhour >= 0 && row.timeeveryhour < 60)
            minute = row.timeeveryhour, timeFrequency = "HOURLY";
        else if (row.time == "everymin")
            minute = 0, timeFrequency = "MINUTELY";
        else if (row.time != "start")
            continue; // a time rule that never holds
        std::optional<Date> first;
        if (dateRule->frequency.empty()) {
            first = parseShortDate(row.datepoint);
        } else {
            const int from = toDayNumber({range.firstYear, 1, 1});
            // Searches 8 * 366 days from the range's start for the first day the rule holds; a
            // rule first holding later is left out.
            for (int day = from; day < from + 8 * 366 && !first; ++day)
                if (DateRuleHolds(row, fromDayNumber(day))) first = fromDayNumber(day);
        }
        if (!first) continue;
        std::string rule;
        if (!timeFrequency.empty()) {
            // Within the days of the date rule: its filters limit the hourly or minutely repeat,
            // and a task of one date stops at that day's end (local time, as DTSTART).
            rule = "FREQ=" + timeFrequency + dateRule->filters;
            // 2024-3-5 gives ";UNTIL=20240305T235959", 22 characters, a local time with no Z to
            // match DTSTART.
            if (dateRule->frequency.empty()) {
                char until[24];
                std::snprintf(until, sizeof until, ";UNTIL=%04d%02d%02dT235959", first->year, first->month,
                              first->day);
                rule += until;
            }
        } else if (!dateRule->frequency.empty()) {
            // Without a time repeat the date rule's own frequency is used; a single-date task gets
            // no rule.
            rule = "FREQ=" + dateRule->frequency + dateRule->filters;
        }
        std::string description = TipTexts(row).content;
        while (!description.empty() && description.back() == ' ') description.pop_back();
        if (row.time == "start") description = "程序启动时: " + description;
        // The UID takes the row's own userid and ID, not the exporting user's.
        events.push_back({uidOf("task", row.userid, std::to_string(row.ID)), taskSummary(row), description,
                          "任务", *first, minute, rule});
    }
    return events;
}

std::string exportCalendar(const FestivalSource& source, const CalendarRange& range,
                           const std::string& stamp) {
    const FestivalLists lists =
        ReadFestivalLists(festivalFiles(source.apppath, source.sharedpath, source.userName));
    std::vector<CalendarEvent> events =
        birthdayEvents(ContactBook(*source.db, source.userId).contacts(), source.userId, range);
    const std::vector<CalendarEvent> festivals = festivalEvents(lists, source.userId, range);
    // Festivals follow birthdays, and tasks follow festivals.
    events.insert(events.end(), festivals.begin(), festivals.end());
    const std::vector<CalendarEvent> tasks = taskEvents(ReadTips(*source.db, source.userId), range);
    events.insert(events.end(), tasks.begin(), tasks.end());
    return writeCalendar(events, stamp);
}

} // namespace tlv
