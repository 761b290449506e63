// Which tasks a check runs, and in what order their actions reach the desktop.
#include "core/appstate.h"
#include "core/users.h"
#include "organizer/scheduler.h"
#include "platform/fake_platform.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

TipRow dateRule(std::string rule) {
    // Only the date rule is set; the time fields keep their defaults.
    TipRow row;
    row.date = std::move(rule);
    return row;
}

struct DateCase {
    const char* what;
    TipRow row;
    Date day;
    bool holds;
};

TipRow everyMonth(int day) {
    TipRow row = dateRule("everymon");
    row.dateeverymon = day;
    return row;
}
TipRow everyYear(int month, int day) {
    TipRow row = dateRule("everyyear");
    row.dateeveryyearmon = month;
    row.dateeveryyearday = day;
    return row;
}
TipRow week(std::array<int, 7> flags) {
    TipRow row = dateRule("week");
    row.dateweek = flags;
    return row;
}
TipRow pointDate(std::string text) {
    TipRow row = dateRule("point");
    row.datepoint = std::move(text);
    return row;
}

// 2026-12-13 is a Sunday.
const DateCase kDateCases[] = {
    {"every day", dateRule("everyday"), {2026, 12, 13}, true},
    {"day 31 in April", everyMonth(31), {2026, 4, 30}, false},
    {"day 31 on 1 May", everyMonth(31), {2026, 5, 1}, false},
    {"day 31 in May", everyMonth(31), {2026, 5, 31}, true},
    {"day 30 in a leap February", everyMonth(30), {2028, 2, 29}, false},
    {"29 February in a leap year", everyYear(2, 29), {2028, 2, 29}, true},
    {"29 February in a common year, 28th", everyYear(2, 29), {2026, 2, 28}, false},
    {"29 February in a common year, 1 March", everyYear(2, 29), {2026, 3, 1}, false},
    {"no weekday flag", week({0, 0, 0, 0, 0, 0, 0}), {2026, 12, 13}, false},
    {"Sunday is the seventh flag", week({0, 0, 0, 0, 0, 0, 1}), {2026, 12, 13}, true},
    {"the seventh flag on a Saturday", week({0, 0, 0, 0, 0, 0, 1}), {2026, 12, 12}, false},
    {"Monday is the first flag", week({1, 0, 0, 0, 0, 0, 0}), {2026, 12, 14}, true},
    {"a flag of 2 is off", week({0, 0, 0, 0, 0, 0, 2}), {2026, 12, 13}, false},
    {"the point date", pointDate("2026-12-13"), {2026, 12, 13}, true},
    {"yesterday's point date", pointDate("2026-12-12"), {2026, 12, 13}, false},
    {"a point date in another format", pointDate("13/12/2026"), {2026, 12, 13}, false},
    {"an empty point date", pointDate(""), {2026, 12, 13}, false},
    {"an unknown rule", dateRule("monthly"), {2026, 12, 13}, false},
};

TEST(DateRule, HoldsOnTheRightDaysOnly) {
    // The case's text is printed with a failure, so it is clear which rule broke.
    for (const auto& c : kDateCases) EXPECT_EQ(DateRuleHolds(c.row, c.day), c.holds) << c.what;
}

TipRow timeRule(std::string rule, int a = 0, int b = 0) {
    TipRow row;
    row.time = std::move(rule);
    // For "point", a and b are the hour and minute. For any other rule a goes into timeeveryhour,
    // which the "everyhour" cases use as the minute of each hour.
    if (row.time == "point") {
        row.timepointhour = a;
        row.timepointmin = b;
    } else {
        row.timeeveryhour = a;
    }
    return row;
}

LocalTime at(int hour, int minute) {
    // Second 30 places every check in the middle of its minute.
    return {{2026, 12, 13}, hour, minute, 30};
}

struct TimeCase {
    const char* what;
    TipRow row;
    LocalTime now;
    bool atstartup;
    bool holds;
};

// The point rule needs both hour and minute to match, and 20:05 does not match 8:05. "start" holds
// only in the start-up pass, and an unknown rule never holds.
const TimeCase kTimeCases[] = {
    {"start in the start-up pass", timeRule("start"), at(9, 0), true, true},
    {"start at a tick", timeRule("start"), at(9, 0), false, false},
    {"every minute in the start-up pass", timeRule("everymin"), at(9, 17), true, true},
    {"every minute at a tick", timeRule("everymin"), at(23, 59), false, true},
    {"the point 8:05 during 08:05", timeRule("point", 8, 5), at(8, 5), false, true},
    {"the point 8:05 during 08:06", timeRule("point", 8, 5), at(8, 6), false, false},
    {"the point 8:05 during 20:05", timeRule("point", 8, 5), at(20, 5), false, false},
    {"minute 0 of every hour", timeRule("everyhour", 0), at(14, 0), false, true},
    {"minute 0 of every hour, a minute late", timeRule("everyhour", 0), at(14, 1), false, false},
    {"an unknown rule", timeRule("hourly"), at(14, 0), true, false},
};

TEST(TimeRule, HoldsInTheRightChecksOnly) {
    for (const auto& c : kTimeCases) EXPECT_EQ(TimeRuleHolds(c.row, c.now, c.atstartup), c.holds) << c.what;
}

class CheckTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fake platform records each desktop action as a text in calls. TearDown unsets it
        // again.
        setPlatform(&platform);
        userId = CreateUser(folder.db(), apppath(), "tester", std::nullopt, {2026, 12, 13});
    }
    void TearDown() override { setPlatform(nullptr); }

    TipRow task(std::string time, std::string date) {
        TipRow row;
        row.userid = userId;
        row.time = std::move(time);
        row.date = std::move(date);
        return row;
    }
    void add(const TipRow& row) { InsertTip(folder.db(), row); }
    // The memo callback logs the memo and closes it at once, so every task of the check runs
    // within this call.
    void check(const LocalTime& now, bool atstartup) {
        CheckTips(folder.db(), userId, now, atstartup,
                  [this](const std::string& memo, const MemoClosed& closed) {
                      platform.calls.push_back("memo " + memo);
                      closed();
                  });
    }

    test::TempProgramFolder folder;
    FakePlatform platform;
    int userId = 0;
};

TEST_F(CheckTipsTest, AMemoComesBeforeTheShutdownItAnnounces) {
    TipRow row = task("point", "everyday");
    row.timepointhour = 8;
    row.timepointmin = 5;
    row.istipmemo = 1;
    row.tipmemo = "下班啦";
    row.istipshutdown = 1;
    row.tipshutdown = "shutdown";
    row.istipweb = 1;
    row.tipweb = "http://127.0.0.1/";
    row.istipopen = 1;
    row.tipopen = "/tmp/报告.txt";
    add(row);
    check(at(8, 5), false);
    // Within one task, the memo comes first, then the file, then the web page, and the shutdown
    // last.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"memo 下班啦", "open /tmp/报告.txt",
                                                        "open http://127.0.0.1/", "poweroff"}));
}

TEST_F(CheckTipsTest, EveryTextButShutdownRestarts) {
    // Only the exact text "shutdown" powers off. An empty text and "Shutdown" both restart.
    for (const char* text : {"reboot", "", "Shutdown"}) {
        TipRow row = task("everymin", "everyday");
        row.istipshutdown = 1;
        row.tipshutdown = text;
        add(row);
    }
    check(at(12, 0), false);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"reboot", "reboot", "reboot"}));
}

TEST_F(CheckTipsTest, TheStartUpPassRunsStartAndEveryMinuteTasks) {
    TipRow atStart = task("start", "everyday");
    atStart.istipmemo = 1;
    atStart.tipmemo = "开机";
    TipRow everyMinute = task("everymin", "everyday");
    everyMinute.istipmemo = 1;
    everyMinute.tipmemo = "每分钟";
    add(atStart);
    add(everyMinute);
    check(at(9, 0), true);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"memo 开机", "memo 每分钟"}));
    platform.calls.clear();
    // A normal tick skips the "start" task but still runs the every-minute one.
    check(at(9, 1), false);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"memo 每分钟"}));
}

TEST_F(CheckTipsTest, AnUnreadableDateSkipsOnlyItsTask) {
    // This date text is not in the "2026-12-13" form, so only this task is skipped and the next
    // one still runs.
    TipRow broken = task("everymin", "point");
    broken.datepoint = "December 13";
    broken.istipweb = 1;
    broken.tipweb = "http://broken/";
    TipRow fine = task("everymin", "everyday");
    fine.istipweb = 1;
    fine.tipweb = "http://fine/";
    add(broken);
    add(fine);
    check(at(10, 10), false);
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"open http://fine/"}));
}

TEST_F(CheckTipsTest, OtherUsersTasksAndOffFlagsDoNothing) {
    TipRow other = task("everymin", "everyday");
    // Tasks of another user are not read, and flags of 2 count as off: only 1 turns an action on.
    other.userid = userId + 1;
    other.istipweb = 1;
    other.tipweb = "http://other/";
    TipRow flagsOfTwo = task("everymin", "everyday");
    flagsOfTwo.istipmemo = 2;
    flagsOfTwo.istipshutdown = 2;
    flagsOfTwo.tipshutdown = "shutdown";
    add(other);
    add(flagsOfTwo);
    check(at(10, 10), true);
    EXPECT_TRUE(platform.calls.empty());
}

TEST_F(CheckTipsTest, ALaterTaskWaitsForTheMemoAndStillRuns) {
    // The memo stays open past the minute; the next task of the same check still runs after it.
    TipRow first = task("point", "everyday");
    first.timepointhour = 8;
    first.timepointmin = 5;
    first.istipmemo = 1;
    first.tipmemo = "一";
    TipRow second = first;
    second.istipmemo = 0;
    second.istipweb = 1;
    second.tipweb = "http://second/";
    add(first);
    add(second);
    MemoClosed closeMemo;
    bool checkDone = false;
    // This form takes a last callback that runs when the whole check has finished. The memo
    // callback keeps the close function instead of calling it.
    CheckTips(
        folder.db(), userId, at(8, 5), false,
        [&](const std::string& memo, MemoClosed closed) {
            platform.calls.push_back("memo " + memo);
            closeMemo = std::move(closed);
        },
        [&] { checkDone = true; });
    // The check returned with its memo open; its later task waits for the memo.
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"memo 一"}));
    EXPECT_FALSE(checkDone);
    // Closing the memo resumes the check: the second task's page opens, and the check reports that
    // it is done.
    closeMemo();
    EXPECT_EQ(platform.calls, (std::vector<std::string>{"memo 一", "open http://second/"}));
    EXPECT_TRUE(checkDone);
}

} // namespace
