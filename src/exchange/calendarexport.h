#pragma once
// A user's birthdays, switched-on festivals and scheduled tasks as calendar events. Each event
// falls on the dates where the program itself shows it (the day tip, the scheduler): solar yearly
// dates become yearly rules; lunar and week-based festivals one dated event per year of the range.
#include "calendar/festivals.h"
#include "exchange/icalendar.h"
#include "organizer/contacts.h"
#include "organizer/tasks.h"

#include <vector>

namespace tlv {

// The years the dated events cover: firstYear .. firstYear + years - 1.
struct CalendarRange {
    int firstYear = 0;
    int years = 10;
};
inline constexpr int kDefaultCalendarYears = 10;
inline constexpr int kMaxCalendarYears = 100;

// Birthdays by the reminders' rule (year and month filled in; 29 February only in leap years), as
// yearly events from the first year of the range in which they fall. Lunar birthdays, once
// contacts can have them, become dated events per year here.
std::vector<CalendarEvent> birthdayEvents(const std::vector<Contact>& contacts, int userId,
                                          const CalendarRange& range);
// The switched-on entries of both lists.
std::vector<CalendarEvent> festivalEvents(const FestivalLists& lists, int userId, const CalendarRange& range);
// Tasks with the rules iCalendar can state; a task that runs at program start becomes a whole-day
// event on the days its date rule holds. Tasks whose rules never hold are left out.
std::vector<CalendarEvent> taskEvents(const std::vector<TipRow>& tasks, const CalendarRange& range);

// The whole file for one user: birthdays, festivals, then tasks.
std::string exportCalendar(const FestivalSource& source, const CalendarRange& range,
                           const std::string& stamp);

} // namespace tlv
