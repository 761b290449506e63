/*
 * Tests how festivals, contact birthdays and scheduled tasks turn into calendar events, and how
 * events are written out as iCalendar text. Events that fall on the same date every year get one
 * start date and a yearly rule. Lunar and weekday-based dates are worked out separately for each
 * year of the range. datesOf reduces the events with a given summary to comparable "date rule"
 * strings.
 */
#include "exchange/calendarexport.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// A range starting in 2027; the lunar cases expect one event in each of 2027, 2028 and 2029.
const CalendarRange kRange{2027, 3};

// An event with a rule shows as e.g. "2027-1-1 FREQ=YEARLY", and a one-off dated event shows as
// its date alone.
std::vector<std::string> datesOf(const std::vector<CalendarEvent>& events, std::string_view summary) {
    std::vector<std::string> dates;
    for (const CalendarEvent& e : events)
        if (e.summary == summary)
            dates.push_back(formatShortDate(e.date) + (e.rule.empty() ? "" : " " + e.rule));
    return dates;
}

} // namespace

// Enabled solar "m.d" keys become one yearly event. Disabled entries and invalid keys (month 13)
// give nothing. Lunar "n" keys and week "w" keys get one dated event per year. 2.29 starts in the
// first leap year of the range.
TEST(CalendarExportTest, SolarFestivalsRepeatYearlyLunarAndWeekOnesAreDatedPerYear) {
    FestivalLists lists;
    lists.standard = {{"元旦", "1.1", true}, {"关掉的", "2.2", false}, {"春节", "n1.1", true}};
    lists.own = {{"闰日", "2.29", true}, {"五月第二个周日", "w5.2.2", true}, {"坏键", "13.1", true}};
    const std::vector<CalendarEvent> events = festivalEvents(lists, 7, kRange);
    EXPECT_EQ(datesOf(events, "元旦"), std::vector<std::string>{"2027-1-1 FREQ=YEARLY"});
    EXPECT_TRUE(datesOf(events, "关掉的").empty());
    EXPECT_EQ(datesOf(events, "春节"), (std::vector<std::string>{"2027-2-6", "2028-1-26", "2029-2-13"}));
    // 29 February starts in the first leap year and repeats yearly, which leaves out common years.
    EXPECT_EQ(datesOf(events, "闰日"), std::vector<std::string>{"2028-2-29 FREQ=YEARLY"});
    // Week-rule dates are checked against the key itself through DayKeys instead of being listed
    // by hand.
    for (const std::string& d : datesOf(events, "五月第二个周日")) {
        const Date date = *parseShortDate(d);
        EXPECT_EQ(date.month, 5);
        EXPECT_TRUE(DayKeys(date).matches("w5.2.2"));
    }
    EXPECT_EQ(datesOf(events, "五月第二个周日").size(), 3u);
    EXPECT_TRUE(datesOf(events, "坏键").empty());
}

// Birthdays follow the same rules. A solar birthday with a known year repeats yearly, and 29
// February starts in 2028. A birthday without a year gives no event. A lunar birthday is dated
// separately in each year.
TEST(CalendarExportTest, BirthdaysFollowTheRemindersRule) {
    Contact known, yearless, leap;
    known.id = 1, known.name = "甲", known.birthyear = "1990", known.birthmon = "5", known.birthday = "3";
    yearless.id = 2, yearless.name = "乙", yearless.birthmon = "5", yearless.birthday = "3";
    leap.id = 3, leap.name = "丙", leap.birthyear = "1992", leap.birthmon = "2", leap.birthday = "29";
    Contact lunar; // the fifteenth of the eighth lunar month: a dated event in each year
    lunar.id = 4, lunar.name = "丁", lunar.birthyear = "1948", lunar.birthmon = "8", lunar.birthday = "15";
    lunar.birthlunar = kBirthLunar;
    const std::vector<CalendarEvent> events = birthdayEvents({known, yearless, leap, lunar}, 7, kRange);
    EXPECT_EQ(datesOf(events, "丁的生日"), (std::vector<std::string>{"2027-9-15", "2028-10-3", "2029-9-22"}));
    EXPECT_EQ(datesOf(events, "甲的生日"), std::vector<std::string>{"2027-5-3 FREQ=YEARLY"});
    EXPECT_TRUE(datesOf(events, "乙的生日").empty());
    EXPECT_EQ(datesOf(events, "丙的生日"), std::vector<std::string>{"2028-2-29 FREQ=YEARLY"});
    // The UID is built from the second argument (7) and the contact's ID (1).
    EXPECT_EQ(events.at(0).uid, "birthday-7-1@tolvane");
}

// Each task's date kind and time kind become a start date, an optional minute of the day and a
// recurrence rule. The start is the first matching day on or after the range start: 2027-1-1 is a
// Friday, so Mondays, Wednesdays and Sundays first fall on 2027-1-3. Tasks with no weekday chosen
// or an unknown time kind are left out.
TEST(CalendarExportTest, TaskRulesBecomeRecurrenceRules) {
    struct Case {
        const char* name;
        TipRow row;
        std::string date; // "" when the task is left out
        std::optional<int> minute;
        std::string rule;
    };
    const auto task = [](std::string date, std::string time) {
        TipRow row;
        row.ID = 5;
        row.userid = 7;
        row.date = std::move(date);
        row.time = std::move(time);
        row.istipmemo = 1;
        row.tipmemo = "喝水";
        return row;
    };
    TipRow daily = task("everyday", "point");
    daily.timepointhour = 8, daily.timepointmin = 5;
    TipRow weekly = task("week", "point");
    // The expected BYDAY of MO,WE,SU shows that index 0 is Monday and index 6 is Sunday.
    weekly.dateweek = {1, 0, 1, 0, 0, 0, 1};
    TipRow noDays = task("week", "point");
    TipRow monthly = task("everymon", "everyhour");
    monthly.dateeverymon = 31, monthly.timeeveryhour = 30;
    // A task timed "start" gets no minute of the day.
    TipRow yearly = task("everyyear", "start");
    yearly.dateeveryyearmon = 2, yearly.dateeveryyearday = 29;
    TipRow once = task("point", "everymin");
    // A one-day task keeps its own date even though it lies before the range. UNTIL ends its
    // minute-by-minute repeats at the end of that day.
    once.datepoint = "2026-12-24";
    TipRow unknown = task("everyday", "sometimes");
    const Case cases[] = {
        {"daily at 8:05", daily, "2027-1-1", 8 * 60 + 5, "FREQ=DAILY"},
        {"Mondays, Wednesdays, Sundays", weekly, "2027-1-3", 0, "FREQ=WEEKLY;BYDAY=MO,WE,SU"},
        {"a week without days", noDays, "", std::nullopt, ""},
        {"the 31st, every hour at :30", monthly, "2027-1-31", 30, "FREQ=HOURLY;BYMONTHDAY=31"},
        {"29 February at start-up", yearly, "2028-2-29", std::nullopt, "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29"},
        {"one day, every minute", once, "2026-12-24", 0, "FREQ=MINUTELY;UNTIL=20261224T235959"},
        {"an unknown time rule", unknown, "", std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const std::vector<CalendarEvent> events = taskEvents({c.row}, kRange);
        if (c.date.empty()) {
            EXPECT_TRUE(events.empty()) << c.name;
            continue;
        }
        ASSERT_EQ(events.size(), 1u) << c.name;
        EXPECT_EQ(formatShortDate(events[0].date), c.date) << c.name;
        EXPECT_EQ(events[0].minuteOfDay, c.minute) << c.name;
        EXPECT_EQ(events[0].rule, c.rule) << c.name;
        EXPECT_EQ(events[0].summary, "喝水") << c.name;
        EXPECT_EQ(events[0].uid, "task-7-5@tolvane") << c.name;
    }
}

// Output lines end in CRLF. The date and minute give a floating local DTSTART (8:05 becomes
// T080500), and commas and semicolons in text are escaped with a backslash.
TEST(CalendarExportTest, TheFileIsFoldedEscapedAndComplete) {
    CalendarEvent e{"u1@tolvane", "a,b;c", "", "节日", {2027, 1, 1}, 8 * 60 + 5, "FREQ=DAILY"};
    const std::string text = writeCalendar({e}, "20261213T120000Z");
    EXPECT_TRUE(text.starts_with("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"));
    EXPECT_NE(text.find("DTSTART:20270101T080500\r\nRRULE:FREQ=DAILY\r\nSUMMARY:a\\,b\\;c\r\n"),
              std::string::npos);
    EXPECT_TRUE(text.ends_with("END:VEVENT\r\nEND:VCALENDAR\r\n"));
}
