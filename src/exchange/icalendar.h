#pragma once
// iCalendar (RFC 5545) text of dated and repeating events, for calendar programs to import or
// subscribe to. Plain logic: the events are made by calendarexport.h.
#include "text/date.h"

#include <optional>
#include <string>
#include <vector>

namespace tlv {

struct CalendarEvent {
    std::string uid; // unique and stable between exports of the same data
    std::string summary;
    std::string description; // may be empty
    std::string category;    // "生日", "节日", "任务"
    Date date;
    std::optional<int> minuteOfDay; // local (floating) time of day; nullopt for a whole day
    std::string rule;               // RRULE value, e.g. "FREQ=YEARLY"; empty for one date
};

// A whole VCALENDAR; `stamp` is the moment of the export in UTC as "yyyymmddThhmmssZ".
std::string writeCalendar(const std::vector<CalendarEvent>& events, const std::string& stamp);

} // namespace tlv
