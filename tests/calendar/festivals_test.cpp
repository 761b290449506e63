/*
 * Tests festival and birthday lookup: the keys a date matches, which switched-on entries fall on a
 * day, the reminder lines for the coming days, and the paths that read the user's list files and
 * contacts table. The pure functions get lists and settings built by the helpers below.
 * FestivalFilesTest creates a temporary program folder with one user's files and reads through a
 * FestivalSource, which names both folders, the user, the database and the settings.
 */
#include "calendar/festivals.h"
#include "core/database.h"
#include "core/users.h"
#include "support/program_folder.h"
#include "text/listfile.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Standard list first, the user's own list second; own defaults to empty.
FestivalLists lists(std::vector<FestivalEntry> standard, std::vector<FestivalEntry> own = {}) {
    return {std::move(standard), std::move(own)};
}

// Defaults: 7 days' notice for both festivals and birthdays, both switched on, given in the
// struct's field order.
ReminderSettings settings(int festivalDays = 7, int birthdayDays = 7, bool festivals = true,
                          bool birthdays = true) {
    return {festivalDays, birthdayDays, festivals, birthdays};
}

} // namespace

TEST(DayKeys, SolarLunarAndWeekKeys) {
    struct Case {
        Date date;
        const char* solar;
        const char* lunar;
        const char* week;
    };
    // The week key is w, the month, the date's row in a Sunday-first month calendar, and a weekday
    // number; in these cases Sunday gives 2, Tuesday 4 and Wednesday 5. For example, 1 May 2008
    // was a Thursday, so the 11th sits in row 3. The lunar key is empty in a leap month and before
    // the lunar table.
    const Case cases[] = {
        {{2008, 5, 11}, "5.11", "n4.7", "w5.3.2"},  // 1 May 2008 was a Thursday
        {{2008, 9, 14}, "9.14", "n8.15", "w9.3.2"}, // mid-autumn, a Sunday: r is 2 in every month
        {{2008, 10, 1}, "10.1", "n9.3", "w10.1.5"}, // Wednesday
        {{2009, 6, 23}, "6.23", "", "w6.4.4"},      // first day of the leap fifth month: no lunar key
        {{1899, 12, 31}, "12.31", "", "w12.6.2"},   // before the lunar table
    };
    for (const Case& c : cases) {
        const DayKeySet keys = DayKeys(c.date);
        EXPECT_EQ(keys.solar, c.solar) << formatShortDate(c.date);
        EXPECT_EQ(keys.lunar, c.lunar) << formatShortDate(c.date);
        EXPECT_EQ(keys.week, c.week) << formatShortDate(c.date);
    }
    // An empty key and a bare n never match, even on a date whose own lunar key is empty.
    EXPECT_FALSE(DayKeys({2009, 6, 23}).matches(""));
    EXPECT_FALSE(DayKeys({2009, 6, 23}).matches("n"));
}

TEST(FestivalsOn, SwitchedOnEntriesOfBothListsStandardFirst) {
    const FestivalLists l = lists({{"元旦", "1.1", true}, {"关掉的", "1.1", false}, {"春节", "n1.1", true}},
                                  {{"我的", "1.1", true}, {"周日", "w1.1.2", true}});
    // On 1 January the switched-off entry is skipped. w1.1.2 does not match 2008-1-1, which is a
    // Tuesday. The lunar key n1.1 matches 7 February 2008.
    EXPECT_EQ(festivalsOn(l, {2008, 1, 1}), (std::vector<std::string>{"元旦", "我的"}));
    EXPECT_EQ(festivalsOn(l, {2008, 2, 7}), (std::vector<std::string>{"春节"}));
    EXPECT_TRUE(festivalsOn(l, {2008, 1, 2}).empty());
}

TEST(ReminderLines, ComingOwnFestivalAndToday) {
    const FestivalLists l = lists({}, {{"国庆", "10.1", true}});
    // 24 September is exactly 7 days before the entry and is listed with the target date and
    // weekday; on 23 September the entry is 8 days out and nothing is listed.
    EXPECT_EQ(reminderLines(l, {}, settings(), {2008, 9, 24}),
              (std::vector<std::string>{"还有7天(2008-10-1,三)是国庆"}));
    EXPECT_EQ(reminderLines(l, {}, settings(), {2008, 10, 1}), (std::vector<std::string>{"今天是国庆"}));
    EXPECT_TRUE(reminderLines(l, {}, settings(), {2008, 9, 23}).empty());
}

TEST(ReminderLines, OrderStandardTodayComingThenOwnThenBirthdays) {
    const FestivalLists l = lists({{"A", "1.2", true}, {"B", "1.1", true}, {"关", "1.1", false}},
                                  {{"C", "1.2", true}, {"D", "1.1", true}});
    const std::vector<ContactBirthday> contacts{{"张三", "1980", "1", "1"}};
    // settings(1) gives one day's notice. Within each list, today's entries come before coming
    // ones whatever their list order; the standard list comes before the own list, and birthdays
    // come last.
    EXPECT_EQ(reminderLines(l, contacts, settings(1), {2008, 1, 1}),
              (std::vector<std::string>{"今天是B", "还有1天(2008-1-2,三)是A", "今天是D",
                                        "还有1天(2008-1-2,三)是C", "今天是张三的生日"}));
}

TEST(ReminderLines, FestivalsOffSilencesBirthdaysToo) {
    const FestivalLists l = lists({{"元旦", "1.1", true}});
    const std::vector<ContactBirthday> contacts{{"张三", "1980", "1", "1"}};
    // Festivals off silences everything, birthdays included; birthdays off alone drops only the
    // birthday line.
    EXPECT_TRUE(reminderLines(l, contacts, settings(7, 7, false, true), {2008, 1, 1}).empty());
    EXPECT_EQ(reminderLines(l, contacts, settings(7, 7, true, false), {2008, 1, 1}),
              (std::vector<std::string>{"今天是元旦"}));
}

TEST(ReminderLines, BirthdaysAcrossTheYearEndAndUnknownOnes) {
    const std::vector<ContactBirthday> contacts{
        {"小明", "1990", "1", "3"},
        {"无年", "", "1", "3"},      // no year: no birthday
        {"闰日", "1988", "2", "29"}, // no 29 February in 2009
        {"无日", "1988", "1", ""},
    };
    // Counting runs across the year end: from 30 December to 3 January is 4 days. Entries without
    // a year or a day never appear. 29 February is found only in a year that has it: nothing in
    // 2009 even with 30 days' notice, but 28 days' notice from 1 February 2008.
    EXPECT_EQ(reminderLines({}, contacts, settings(), {2008, 12, 30}),
              (std::vector<std::string>{"离小明的生日(2009-1-3)还有4天"}));
    EXPECT_TRUE(reminderLines({}, contacts, settings(), {2009, 1, 5}).empty());
    EXPECT_TRUE(reminderLines({}, contacts, settings(7, 30), {2009, 2, 1}).empty());
    EXPECT_EQ(reminderLines({}, contacts, settings(7, 30), {2008, 2, 1}),
              (std::vector<std::string>{"离闰日的生日(2008-2-29)还有28天"}));
}

// Lunar birthdays come back on their lunar date: a leap-month birthday in the ordinary month of that
// number, day 30 on day 29 in a 29-day month.
TEST(ReminderLines, LunarBirthdaysFollowTheLunarCalendar) {
    // The fifth field selects the calendar: 0 Gregorian, 1 lunar, and 2, as the comment on its row
    // says, a birth in a leap month.
    const std::vector<ContactBirthday> contacts{
        {"奶奶", "1948", "8", "15", 1},  // Mid-Autumn: 6 October 2025
        {"闰月", "2020", "4", "1", 2},   // born in 2020's leap fourth month: 4-1 is 8 May 2024
        {"除夕", "1990", "12", "30", 1}, // 2024's twelfth month has 29 days: 28 January 2025
        {"公历", "1990", "10", "6", 0},
    };
    EXPECT_EQ(reminderLines({}, contacts, settings(), {2025, 9, 30}),
              (std::vector<std::string>{"离奶奶的生日(2025-10-6)还有6天", "离公历的生日(2025-10-6)还有6天"}));
    EXPECT_EQ(reminderLines({}, contacts, settings(), {2025, 10, 6}),
              (std::vector<std::string>{"今天是奶奶的生日", "今天是公历的生日"}));
    EXPECT_EQ(reminderLines({}, contacts, settings(), {2024, 5, 1}),
              (std::vector<std::string>{"离闰月的生日(2024-5-8)还有7天"}));
    // Across the Gregorian year end: the twelfth month of lunar 2024 lies in January 2025.
    EXPECT_EQ(reminderLines({}, contacts, settings(7, 30), {2024, 12, 30}),
              (std::vector<std::string>{"离除夕的生日(2025-1-28)还有29天"}));
    EXPECT_EQ(reminderLines({}, contacts, settings(), {2025, 1, 28}),
              (std::vector<std::string>{"今天是除夕的生日"}));
    EXPECT_EQ(birthdaysOn(contacts, {2025, 1, 28}), (std::vector<std::string>{"除夕"}));
    // The lunar match holds in any year, including the birth year, while the Gregorian date alone,
    // 17 September 2025, is no match.
    EXPECT_EQ(birthdaysOn(contacts, {1948, 9, 17}), (std::vector<std::string>{"奶奶"}));
    EXPECT_TRUE(birthdaysOn(contacts, {2025, 9, 17}).empty());
    // In a year that has the leap fourth month again, still the ordinary one.
    EXPECT_EQ(contacts[1].inLunarYear(2020), (Date{2020, 4, 23}));
    EXPECT_EQ(contacts[0].in(2025), std::nullopt);
    EXPECT_EQ(contacts[3].inLunarYear(2025), std::nullopt);
    EXPECT_EQ(contacts[0].inLunarYear(2101), std::nullopt);
}

TEST(BirthdaysOn, OnlyExistingDates) {
    const std::vector<ContactBirthday> contacts{
        {"甲", "1988", "2", "29"}, {"乙", "2000", "02", "29"}, {"丙", "1", "x", "1"}};
    EXPECT_EQ(birthdaysOn(contacts, {2008, 2, 29}), (std::vector<std::string>{"甲", "乙"}));
    EXPECT_TRUE(birthdaysOn(contacts, {2009, 3, 1}).empty());
}

class FestivalFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The app and shared folders are the same temporary folder here; the source also carries
        // user id 1 and that folder's database.
        CreateUserFiles(folder.app(), "ann");
        files = festivalFiles(folder.app(), folder.app(), "ann");
        source = {folder.app(), folder.app(), "ann", 1, &folder.db(), settings()};
    }
    test::TempProgramFolder folder;
    FestivalFiles files;
    FestivalSource source;
};

TEST_F(FestivalFilesTest, ShippedListStartsSwitchedOnAndShortSwitchesAreOff) {
    // The untouched shipped list has every entry on. After a one-line switch file, only the first
    // entry, 元旦, stays on, and both entries of 7 February fall beyond the file and count as off.
    EXPECT_EQ(FestivalsOnDay(source, {2008, 1, 1}), (std::vector<std::string>{"元旦"}));
    EXPECT_EQ(FestivalsOnDay(source, {2008, 2, 7}), (std::vector<std::string>{"国际声援南非日", "春节"}));
    writeListFile(files.standardSwitches, {"1"});
    EXPECT_EQ(FestivalsOnDay(source, {2008, 1, 1}), (std::vector<std::string>{"元旦"}));
    EXPECT_TRUE(FestivalsOnDay(source, {2008, 2, 7}).empty());
}

TEST_F(FestivalFilesTest, OwnListWrittenWholeAndReadBack) {
    WriteOwnList(files, {{"结婚纪念", "6.9", true}, {"关掉", "6.9", false}});
    // Written whole, one switch per line with CRLF; an empty list leaves the names file empty.
    EXPECT_EQ(readFileBytes(files.ownSwitches), "1\r\n0\r\n");
    EXPECT_EQ(FestivalsOnDay(source, {2008, 6, 9}), (std::vector<std::string>{"结婚纪念"}));
    WriteOwnList(files, {});
    EXPECT_EQ(readFileBytes(files.ownNames), "");
    EXPECT_EQ(ReadFestivalLists(files).own.size(), 0u);
}

TEST_F(FestivalFilesTest, MissingFileIsAnErrorNamingIt) {
    // Removing the own keys file makes the lookup throw, and the message names the file, prefixed
    // with the user's name.
    std::filesystem::remove(files.ownKeys);
    try {
        FestivalsOnDay(source, {2008, 1, 1});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("annfesday.dat"), std::string::npos) << e.what();
    }
}

TEST_F(FestivalFilesTest, BirthdaysFromTheUsersContactsInIdOrder) {
    // Two rows for user 1 in insertion order, plus one for user 2, who is not the source's user
    // and must not appear.
    for (auto [user, name] : {std::pair{1, "乙"}, {2, "别人"}, {1, "甲"}}) {
        Statement st = folder.db().prepare(
            "insert into tablecall (userid, groupid, name, birthyear, birthmon, birthday) values (?1, 1, ?2, "
            "'1980', '5', '1')");
        st.bind(1, user).bind(2, name).run();
    }
    EXPECT_EQ(BirthdaysOnDay(source, {2008, 5, 1}), (std::vector<std::string>{"乙", "甲"}));
    // With the lunar flag set, 甲 moves off 1 May to the lunar date's Gregorian day.
    folder.db().exec("update tablecall set birthlunar = 1 where name = '甲'"); // lunar 5-1: 4 June 2008
    EXPECT_EQ(BirthdaysOnDay(source, {2008, 6, 4}), (std::vector<std::string>{"甲"}));
    // The day of a solar term lists the term and its time first.
    const std::vector<std::string> qingming = DayTipLines(source, {2008, 4, 4});
    ASSERT_FALSE(qingming.empty());
    EXPECT_EQ(qingming.front().substr(0, std::string("清明 ").size()), "清明 ");
    folder.db().exec("update tablecall set birthlunar = 0");
    // Festivals come first in list order, then birthdays in id order with 的生日 appended.
    EXPECT_EQ(DayTipLines(source, {2008, 5, 1}),
              (std::vector<std::string>{"国际劳动节", "国际示威游行日", "乙的生日", "甲的生日"}));
    // Switching birthdays off in the source's settings empties the birthday lookup.
    source.settings.birthdays = false;
    EXPECT_TRUE(BirthdaysOnDay(source, {2008, 5, 1}).empty());
}
