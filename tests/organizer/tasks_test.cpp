// The task store, the manager's row texts and the dialog's add, modify and load mappings.
#include "core/appstate.h"
#include "core/users.h"
#include "organizer/tipdialogstate.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tlv;

namespace {

TEST(TaskStore, RowsComeBackAsWrittenAndAPositionFindsItsRow) {
    test::TempProgramFolder folder;
    // The user row is created first so that the tasks below have a real user ID to belong to.
    const int user = CreateUser(folder.db(), apppath(), "tester", std::nullopt, {2026, 12, 13});
    std::vector<int> ids;
    // Four tasks with everything the same but the hour and the memo, so each row can be told apart
    // after the delete.
    for (int i = 0; i < 4; ++i) {
        TipRow row;
        row.userid = user;
        row.time = "everyhour";
        row.timeeveryhour = i;
        row.date = "week";
        row.dateweek = {1, 0, 1, 0, 0, 0, 1};
        row.istipmemo = 1;
        // The memo mixes CJK text with single quotes, so the read back has to return those
        // characters unchanged.
        row.tipmemo = "第" + std::to_string(i) + "条 'quoted'";
        ids.push_back(InsertTip(folder.db(), row));
    }
    // Deleting the second task leaves a gap in the IDs, so a position in the store's order no
    // longer equals ID minus one.
    DeleteTip(folder.db(), ids[1]);
    const std::vector<TipRow> rows = ReadTips(folder.db(), user);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].tipmemo, "第3条 'quoted'");
    EXPECT_EQ(rows[2].dateweek, (std::array<int, 7>{1, 0, 1, 0, 0, 0, 1}));
    // The third row of the store's order, whatever its ID.
    EXPECT_EQ(TipIdAt(folder.db(), user, 2), ids[3]);
    // Position 3 is past the three remaining rows and yields 0 instead of an ID.
    EXPECT_EQ(TipIdAt(folder.db(), user, 3), 0);

    // Starts from a row as read, so its ID is set and the update changes that same task.
    TipRow changed = rows[0];
    changed.time = "everymin";
    changed.tipmemo = "改过";
    UpdateTip(folder.db(), changed);
    // Reading by ID returns the whole changed row, field for field, not just the two fields that
    // were edited.
    EXPECT_EQ(ReadTip(folder.db(), ids[0]), changed);
}

TEST(TaskStore, EmptyColumnsReadAsZeroAndEmptyText) {
    test::TempProgramFolder folder;
    // Only the user column is written, so every other column of the row is empty in the store.
    folder.db().exec("INSERT INTO tabletip (userid) VALUES (7)");
    const auto rows = ReadTips(folder.db(), 7);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].istipmemo, 0);
    EXPECT_EQ(rows[0].time, "");
}

// One row-text case: a label for the failure output, the task to describe and the three texts
// expected for it.
struct TextCase {
    const char* what;
    TipRow row;
    TipListTexts texts;
};

// Starts from a default task and lets the lambda set only the fields that the case is about, so
// each table entry stays one expression.
TipRow rowOf(std::function<void(TipRow&)> fill) {
    TipRow row;
    fill(row);
    return row;
}

const TextCase kTextCases[] = {
    {"every day at start with a file",
     rowOf([](TipRow& r) {
         r.date = "everyday";
         r.time = "start";
         r.istipopen = 1;
         r.tipopen = "/home/me/a b.txt";
         // The memo has text but its flag is off, so the action text must leave it out.
         r.tipmemo = "not listed";
     }),
     {"每天", "开机自动执行", "打开文件 /home/me/a b.txt  "}},
    {"point 8:05 of a day, memo and restart",
     rowOf([](TipRow& r) {
         r.date = "point";
         r.datepoint = "2008-10-1";
         r.time = "point";
         r.timepointhour = 8;
         // Hour 8 and minute 5 show as "8:5", with no zero padding.
         r.timepointmin = 5;
         r.istipmemo = 1;
         r.tipmemo = "开会";
         r.istipshutdown = 1;
         r.tipshutdown = "reboot";
     }),
     {"2008-10-1", "8:5", "弹出提示:开会  重启   "}},
    {"week Monday Wednesday Sunday, every hour, shutdown then web",
     rowOf([](TipRow& r) {
         r.date = "week";
         // Saturday holds 2, not 1, and is not listed in the expected text, so only a 1 marks a
         // chosen day.
         r.dateweek = {1, 0, 1, 0, 0, 2, 1};
         r.time = "everyhour";
         r.timeeveryhour = 30;
         r.istipweb = 1;
         r.tipweb = "http://a/";
         r.istipshutdown = 1;
         // The shutdown is expected before the web page in the action text, so the actions come in
         // a fixed order and not in the order they are set here.
         r.tipshutdown = "shutdown";
     }),
     {"每周一三日", "每小时30分", "关机   打开网页 http://a/  "}},
    {"every month, every year, every minute",
     rowOf([](TipRow& r) {
         r.date = "everymon";
         r.dateeverymon = 15;
         // No action flag is set, so the action text is empty.
         r.time = "everymin";
     }),
     {"每月15号", "每分钟", ""}},
    {"every year",
     rowOf([](TipRow& r) {
         // No time rule is set, so the time text is empty.
         r.date = "everyyear";
         r.dateeveryyearmon = 2;
         r.dateeveryyearday = 29;
     }),
     {"每年2月29号", "", ""}},
};

TEST(TaskTexts, NameTheRulesAndActionsAsListed) {
    // Compares all three texts at once; the label names the failing case.
    for (const auto& c : kTextCases) EXPECT_EQ(TipTexts(c.row), c.texts) << c.what;
}

// A fixed day, so the date that the dialog opens with can be checked exactly.
const Date kToday{2026, 12, 13};

TEST(TaskDialogMapping, DefaultsWithOneActionAddAStartTaskOnThePickersDay) {
    TipDialogState state = InitialTipDialog(kToday);
    // One action is the least that the dialog needs before it can add a task.
    state.web = true;
    TipRow row;
    ApplyAddMapping(state, row);
    EXPECT_EQ(row.time, "start");
    EXPECT_EQ(row.date, "point");
    EXPECT_EQ(row.datepoint, "2026-12-13");
    EXPECT_EQ(row.istipweb, 1);
    // The web address is the dialog's opening text, and it is written because the web action is
    // checked.
    EXPECT_EQ(row.tipweb, "http://");
    EXPECT_EQ(row.istipmemo, 0);
    // An unchecked shutdown writes nothing into its column.
    EXPECT_EQ(row.tipshutdown, "");
}

TEST(TaskDialogMapping, ModifyKeepsTheOldValuesOfRulesNotChosen) {
    TipRow row;
    row.time = "point";
    row.timepointhour = 7;
    row.timepointmin = 45;
    row.date = "week";
    row.dateweek = {1, 1, 1, 1, 1, 0, 0};
    row.istipshutdown = 1;
    row.tipshutdown = "reboot";
    row.istipmemo = 1;
    row.tipmemo = "旧";
    TipDialogState state = LoadTipDialog(row, kToday);
    state.time = TipTimeChoice::everyhour;
    state.everyHourMinute = 10;
    // Only Tuesday and Sunday stay checked, and they become 1 in the stored week while the other
    // days become 0.
    state.weekdays = {false, true, false, false, false, false, true};
    state.shutdown = false;
    state.memo = false;
    state.memoText = "新";
    ApplyModifyMapping(state, row);
    EXPECT_EQ(row.time, "everyhour");
    EXPECT_EQ(row.timeeveryhour, 10);
    EXPECT_EQ(row.timepointhour, 7); // kept
    EXPECT_EQ(row.dateweek, (std::array<int, 7>{0, 1, 0, 0, 0, 0, 1}));
    EXPECT_EQ(row.istipshutdown, 0);
    EXPECT_EQ(row.tipshutdown, "reboot"); // written only when checked
    EXPECT_EQ(row.istipmemo, 0);
    EXPECT_EQ(row.tipmemo, "新"); // written either way
    // The open path is written even when its action is off, so the dialog's opening text replaces
    // the empty path.
    EXPECT_EQ(row.tipopen, "(无)");
}

TEST(TaskDialogMapping, LoadShowsEachRuleAndLeavesOffActionsAsTheyOpen) {
    TipRow row;
    row.time = "everyhour";
    row.timeeveryhour = 42;
    row.date = "everymon";
    // 40 is not a day of any month, and the dialog shows it as 31.
    row.dateeverymon = 40;
    row.tipweb = "http://hidden/"; // flag off: the edit keeps its opening text
    row.istipshutdown = 1;
    row.tipshutdown = "reboot";
    const TipDialogState state = LoadTipDialog(row, kToday);
    EXPECT_EQ(state.time, TipTimeChoice::everyhour);
    EXPECT_EQ(state.everyHourMinute, 42);
    EXPECT_EQ(state.date, TipDateChoice::everymon);
    EXPECT_EQ(state.monthDay, 31);
    EXPECT_FALSE(state.web);
    EXPECT_EQ(state.webAddress, "http://");
    // The stored "reboot" opens with the shutdown checked and the restart option chosen.
    EXPECT_TRUE(state.shutdown && state.reboot);

    // Saved unchanged, the rule and its minute stay.
    TipRow saved = row;
    ApplyModifyMapping(state, saved);
    EXPECT_EQ(saved.time, "everyhour");
    EXPECT_EQ(saved.timeeveryhour, 42);
}

TEST(TaskDialogMapping, AnUnreadablePointDateOpensAtToday) {
    TipRow row;
    row.date = "point";
    // A date in month/day/year form cannot be read, so the picker opens at the day that was passed
    // in.
    row.datepoint = "12/13/2026";
    EXPECT_EQ(LoadTipDialog(row, kToday).pickerDate, kToday);
    // Year-month-day without zero padding is read as written.
    row.datepoint = "2027-2-28";
    EXPECT_EQ(LoadTipDialog(row, kToday).pickerDate, (Date{2027, 2, 28}));
}

TEST(TaskDialogMapping, ConfirmNeedsAnActionAndAChosenFile) {
    TipDialogState state = InitialTipDialog(kToday);
    // With no action checked, the dialog refuses to confirm and returns this message.
    EXPECT_EQ(ValidateTipDialog(state), "选个任务吧");
    state.memo = true;
    // The memo alone is enough, even with its text still empty.
    EXPECT_EQ(ValidateTipDialog(state), "");
    state.open = true;
    // Checking the file action without a path fails again, whatever other action is set.
    EXPECT_EQ(ValidateTipDialog(state), "选择了打开文件就该选择文件嘛!");
    state.openPath = "/etc/hostname";
    EXPECT_EQ(ValidateTipDialog(state), "");
}

} // namespace
