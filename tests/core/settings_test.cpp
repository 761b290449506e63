/*
 * Checks how user settings are stored in the tableuser row and read back: a new user's column
 * defaults, a save that writes settings but neither account columns nor skins, the upgrade of
 * older stores through AddLaterColumns, per-window skins, usage-time counting and the clamping of
 * timer periods. Each fixture test opens the database of a fresh test program folder and makes
 * users with CreateUser. It then checks either raw columns through a prepared statement or the
 * tuser and flags that ReadUserSettings builds. Several tests first drop a column with ALTER TABLE
 * so the store stands for an older one.
 */
#include "core/settings.h"
#include "core/users.h"
#include "skin/skinformat.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>
#include <variant>

using namespace tlv;

namespace {

// Marks a column whose expected value is SQL NULL, as distinct from a 0 or an empty text.
struct Null {};
using Expected = std::variant<int, std::string, Null>;

// Each test gets its own program folder and a database opened on its store file, so rows made by
// one test never reach another.
class Settings : public ::testing::Test {
protected:
    test::ProgramFolder app;
    Database db{app.dbFile()};
    // Makes a user with no password and a fixed creation date; the date comes back as text without
    // zero padding in month or day.
    int newUser(std::string_view name) {
        return CreateUser(db, app.app(), name, std::nullopt, {2008, 10, 1});
    }
};

} // namespace

// Reads the new user's row column by column against the defaults the program writes, then checks
// the same user through the skin and settings readers.
TEST_F(Settings, NewUserGetsTheListedDefaults) {
    int id = newUser("小明");
    Statement row = db.prepare("SELECT * FROM tableuser WHERE ID=?");
    row.bind(1, id);
    ASSERT_TRUE(row.step());

    const std::vector<std::pair<std::string, Expected>> expected{
        {"name", std::string("小明")},
        {"isnopassword", 1},
        {"isautologin", 0},
        {"createdate", std::string("2008-10-1")},
        {"password", Null{}},
        {"passwordnocase", Null{}},
        {"qsicon", std::string("Fall in love.qsicon")},
        {"weaprovince", std::string("北京")},
        {"weacity", std::string("北京")},
        {"weacitynum", std::string("60247")},
        {"weasource", std::string("forecast")},
        {"festipday", 7},
        {"birthtipday", 7},
        {"papersec", 0},
        {"papermin", 5},
        {"ispapershowing", 0},
        {"bao", std::string("one")},
        {"useday", 0},
        {"usemin", 0},
        {"usehour", 0},
        {"iseye", 1},
        {"isnotify", 1},
        {"isfestip", 1},
        {"isbirthtip", 1},
        {"weahour", 1},
        {"lifesec", 20},
        {"notesec", 10},
        {"infosec", 10},
        {"cpumsec", 1000},
        {"ramsec", 2},
        {"dirsec", 2},
        {"isfushow", 1},
        {"ischeckupdate", 1},
        {"dir1", std::string("C:\\")},
        {"dir2", std::string("D:\\")},
        {"isfuclockshow", 0},
        {"isfuclockmouse", Null{}},
        {"isfuclocktop", Null{}},
        {"fuclockleft", 0},
        {"fuclocktop", 0},
        {"fuclocktou", 10},
        {"qsfuclock", std::string("红蓝绿.qsclock")},
        {"isfupapershow", 0},
        {"isfupapermouse", Null{}},
        {"isfupapertop", Null{}},
        {"fupapertou", 10},
        {"qsfupaper", std::string("蜡笔小新.qspaper")},
        {"qsfudir", std::string("韩国卡通1.qsdir")},
    };
    for (const auto& [column, value] : expected) {
        SCOPED_TRACE(column);
        // Integers are also checked for not being NULL, so a column that must hold 0, such as
        // fuclockleft, is told apart from one left unset, such as isfuclockmouse.
        if (const int* number = std::get_if<int>(&value)) {
            EXPECT_FALSE(row.isNull(column));
            EXPECT_EQ(row.integer(column), *number);
        } else if (const std::string* text = std::get_if<std::string>(&value)) {
            EXPECT_EQ(row.text(column), *text);
        } else {
            EXPECT_TRUE(row.isNull(column));
        }
    }
    // Every window gets its own default skin, in the table's order.
    for (const WindowInfo& w : kWindows) EXPECT_EQ(SkinOf(db, id, w.key), skinKindInfo(w.key).defaultSkin);

    // Unset mouse and top columns read as false flags, as the loop below requires for every
    // window.
    StoredSettings s = ReadUserSettings(db, id);
    EXPECT_EQ(s.user.ID, id);
    EXPECT_EQ(s.user.name, "小明");
    for (const FuFlags& f : s.flags) EXPECT_FALSE(f.show || f.mouse || f.top);
    // papermin 5 and papersec 0 give 5 × 60000 = 300000 ms.
    EXPECT_EQ(PaperIntervalMs(s.user), 5 * 60000);
}

TEST_F(Settings, SaveThenReadGivesTheSameValues) {
    int id = newUser("a");
    tuser u = ReadUserSettings(db, id).user;
    // Changes a spread of settings to values unlike the defaults, so a field the save skips or
    // writes to the wrong column shows up on reading back.
    u.festipday = 3, u.birthtipday = 4, u.papermin = 0, u.papersec = 30, u.ispapershowing = 1, u.weahour = 12;
    u.dirsec = 5, u.cpumsec = 1550, u.ramsec = 6, u.lifesec = 7, u.isfestip = 0, u.isbirthtip = 0;
    // A lone apostrophe in dir2 checks that text reaches the store as data and not as part of the
    // SQL.
    u.ischeckupdate = 0, u.iseye = 0, u.notesec = 8, u.infosec = 9, u.dir1 = "E:\\", u.dir2 = "'",
    u.bao = "half", u.weasource = "page";
    std::array<FuFlags, kWindowCount> flags{};
    for (int i = 0; i < kWindowCount; ++i) {
        // Each window gets its own top, left and opacity step, the step kept in 1..10, and flag
        // patterns of periods 2, 3 and 5, so two windows or two flags swapped by the save would
        // not compare equal.
        u.fu[i] = {100 + i, -20 - i, 1 + i % 10};
        flags[i] = {i % 2 == 0, i % 3 == 0, i % 5 == 0};
    }
    // The name is changed only to prove that the save leaves it alone.
    u.name = "changed here only";
    SaveUserSettings(db, u, flags);

    StoredSettings s = ReadUserSettings(db, id);
    EXPECT_EQ(s.user.name, "a") << "the account columns are not written by the settings save";
    EXPECT_EQ(s.user.papersec, 30);
    EXPECT_EQ(s.user.dir2, "'");
    EXPECT_EQ(s.user.bao, "half");
    EXPECT_EQ(s.user.weasource, "page");
    EXPECT_EQ(s.user.cpumsec, 1550);
    for (int i = 0; i < kWindowCount; ++i) {
        EXPECT_EQ(s.user.fu[i].top, 100 + i);
        EXPECT_EQ(s.user.fu[i].left, -20 - i);
        EXPECT_EQ(s.user.fu[i].tou, 1 + i % 10);
        EXPECT_EQ(s.flags[i].show, flags[i].show);
        EXPECT_EQ(s.flags[i].mouse, flags[i].mouse);
        EXPECT_EQ(s.flags[i].top, flags[i].top);
    }
    // 0 minutes and 30 seconds give 30000 ms.
    EXPECT_EQ(PaperIntervalMs(s.user), 30000);
    EXPECT_EQ(s.user.iseye, 0);
    EXPECT_EQ(s.user.weahour, 12);
    EXPECT_EQ(SkinOf(db, id, WindowKey::clock), "红蓝绿.qsclock") << "skins are not written by the save";
}

// Before AddLaterColumns a store without weasource reads the default; once the column is added it
// holds empty text for existing rows, and only a save fills it.
TEST_F(Settings, AStoreOlderThanTheWeatherSourceReadsTheDefaultUntilOpenedGetsTheColumn) {
    const int id = newUser("a");
    db.prepare("ALTER TABLE tableuser DROP COLUMN weasource").run();
    EXPECT_EQ(ReadUserSettings(db, id).user.weasource, "forecast");

    AddLaterColumns(db);
    // A second call must neither fail nor change a column that already exists.
    AddLaterColumns(db); // a store that has it is left alone
    tuser u = ReadUserSettings(db, id).user;
    EXPECT_EQ(u.weasource, "");
    u.weasource = "page";
    // An empty flags argument value-initialises every flag to false.
    SaveUserSettings(db, u, {});
    EXPECT_EQ(ReadUserSettings(db, id).user.weasource, "page");
}

// Unlike weasource, a store missing isnotify reads 1 both before and after the column is added, so
// existing users keep notifications on.
TEST_F(Settings, AnOlderStoreKeepsDesktopNotificationsOnForItsUsers) {
    const int id = newUser("a");
    db.prepare("ALTER TABLE tableuser DROP COLUMN isnotify").run();
    EXPECT_EQ(ReadUserSettings(db, id).user.isnotify, 1);
    AddLaterColumns(db);
    EXPECT_EQ(ReadUserSettings(db, id).user.isnotify, 1);
}

// A store made before the wallpaper and life-tips windows existed: their seven columns each are
// missing. It reads as a new user's windows until opened, then has the columns with those values.
TEST_F(Settings, AStoreOlderThanAWindowGetsItsColumnsWithANewUsersValues) {
    // Drops all seven columns of the life and paper windows, each name built from the window's
    // short name.
    const int id = newUser("a");
    const WindowKey later[] = {WindowKey::life, WindowKey::paper};
    for (WindowKey key : later) {
        const std::string name(windowInfo(key).name);
        for (const std::string& column :
             {"isfu" + name + "show", "isfu" + name + "mouse", "isfu" + name + "top", "fu" + name + "left",
              "fu" + name + "top", "fu" + name + "tou", "qsfu" + name})
            db.prepare("ALTER TABLE tableuser DROP COLUMN " + column).run();
    }
    // Without those columns the reader gives the paper window a new user's opacity step 10 and
    // shows it hidden.
    StoredSettings before = ReadUserSettings(db, id);
    EXPECT_EQ(before.user.fu[windowIndex(WindowKey::paper)].tou, 10);
    EXPECT_FALSE(before.flags[windowIndex(WindowKey::paper)].show);

    AddLaterColumns(db);
    AddLaterColumns(db); // a store that has them is left alone
    Statement row = db.prepare("SELECT * FROM tableuser WHERE ID=?");
    row.bind(1, id);
    ASSERT_TRUE(row.step());
    for (WindowKey key : later) {
        const std::string name(windowInfo(key).name);
        EXPECT_EQ(row.text("qsfu" + name), windowKind(key).defaultSkin);
        EXPECT_EQ(row.integer("fu" + name + "tou"), 10);
        EXPECT_EQ(row.integer("isfu" + name + "show"), 0);
        // show is added as a real 0, while mouse is added as NULL, as CreateUser leaves it.
        EXPECT_FALSE(row.isNull("isfu" + name + "show"));
        EXPECT_TRUE(row.isNull("isfu" + name + "mouse")) << "click-through stays unset, as for a new user";
        EXPECT_EQ(SkinOf(db, id, key), windowKind(key).defaultSkin);
    }
    // Ends this read on tableuser before the save below writes to the same table.
    row.reset();

    tuser u = ReadUserSettings(db, id).user;
    // The added columns must take a save like any other: left 40 and step 7 read back.
    u.fu[windowIndex(WindowKey::paper)] = {30, 40, 7};
    std::array<FuFlags, kWindowCount> flags{};
    flags[windowIndex(WindowKey::paper)].show = true;
    SaveUserSettings(db, u, flags);
    StoredSettings after = ReadUserSettings(db, id);
    EXPECT_EQ(after.user.fu[windowIndex(WindowKey::paper)].left, 40);
    EXPECT_EQ(after.user.fu[windowIndex(WindowKey::paper)].tou, 7);
    EXPECT_TRUE(after.flags[windowIndex(WindowKey::paper)].show);
}

// Every window of the kinds table has its seven columns in the shipped store (the build adds them
// as the program adds them to an older store), and a new user starts with the table's default skin
// for every kind.
TEST_F(Settings, EveryKindOfTheTableHasItsColumnsAndItsDefaultSkin) {
    // Every window in kWindows needs its six flag and placement columns and a skin column holding
    // its kind's default; the tray icon skin is checked the same way through its own kind.
    const int id = newUser("a");
    Statement row = db.prepare("SELECT * FROM tableuser WHERE ID=?");
    row.bind(1, id);
    ASSERT_TRUE(row.step());
    for (const WindowInfo& w : kWindows) {
        const std::string name(w.name);
        for (const std::string& column :
             {"isfu" + name + "show", "isfu" + name + "mouse", "isfu" + name + "top", "fu" + name + "left",
              "fu" + name + "top", "fu" + name + "tou"})
            EXPECT_NO_THROW((void)row.isNull(column)) << column;
        EXPECT_EQ(row.text("qsfu" + name), windowKind(w.key).defaultSkin);
    }
    EXPECT_EQ(row.text("qsicon"), windowKind(SkinKind::icon).defaultSkin);
}

// festipday is not among the columns AddLaterColumns adds, so a store without it stays damaged and
// reading it throws DatabaseError.
TEST_F(Settings, AnyOtherMissingColumnIsADamagedStore) {
    const int id = newUser("a");
    db.prepare("ALTER TABLE tableuser DROP COLUMN festipday").run();
    AddLaterColumns(db);
    EXPECT_THROW(ReadUserSettings(db, id), DatabaseError);
}

TEST_F(Settings, UserZeroWritesNothingAndAMissingRowReadsEmpty) {
    int id = newUser("a");
    // A default tuser carries ID 0; saving it must touch no row, so the real user keeps festipday
    // 7.
    tuser nobody;
    nobody.festipday = 99;
    SaveUserSettings(db, nobody, {});
    EXPECT_EQ(ReadUserSettings(db, id).user.festipday, 7);

    // Reading an id with no row gives that id with empty text, zero numbers and false flags
    // instead of an error.
    StoredSettings missing = ReadUserSettings(db, id + 1);
    EXPECT_EQ(missing.user.ID, id + 1);
    EXPECT_EQ(missing.user.bao, "");
    EXPECT_EQ(missing.user.fu[0].tou, 0);
    EXPECT_FALSE(missing.flags[0].show);
}

TEST_F(Settings, SkinsAreStoredPerWindowAndForTheTrayTip) {
    int id = newUser("a");
    // The apostrophe in the skin name checks quoting; the weather window, not stored here, keeps
    // its default.
    StoreSkin(db, id, WindowKey::mon, "新's.qsmon");
    StoreIconSkin(db, id, "x.qsicon");
    EXPECT_EQ(SkinOf(db, id, WindowKey::mon), "新's.qsmon");
    EXPECT_EQ(SkinOf(db, id, WindowKey::wea), "韩国卡通.qswea");
    EXPECT_EQ(IconSkinOf(db, id), "x.qsicon");
    // A user without a row has no icon skin and reads as empty text.
    EXPECT_EQ(IconSkinOf(db, id + 1), "");
}

TEST_F(Settings, UsageMinutesCarryIntoHoursAndDays) {
    int id = newUser("a");
    // Sets the counters two minutes short of a full day; with one user, the UPDATE without WHERE
    // changes only that row.
    db.exec("UPDATE tableuser SET useday=2, usehour=23, usemin=58");
    AddUsageMinute(db, id);
    EXPECT_EQ(ReadUsage(db, id).minute, 59);
    // 23 h 58 min plus two minutes carries: minute 60 becomes hour 24, which becomes day 3 with
    // hour and minute at 0.
    AddUsageMinute(db, id);
    UsageTime t = ReadUsage(db, id);
    EXPECT_EQ(t.day, 3);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 0);
    // Must neither throw nor create a row.
    AddUsageMinute(db, id + 1); // a missing row is left alone
}

// A default tuser gives 0; 1 min 5 s is 60000 + 5000 = 65000; a million minutes would overflow an
// int and is held at INT_MAX; a negative total of -60000 is raised to 0.
TEST(PaperInterval, MinutesAndSecondsWithinRange) {
    tuser u;
    EXPECT_EQ(PaperIntervalMs(u), 0);
    u.papermin = 1, u.papersec = 5;
    EXPECT_EQ(PaperIntervalMs(u), 65000);
    u.papermin = 1'000'000;
    EXPECT_EQ(PaperIntervalMs(u), INT_MAX);
    u.papermin = -1, u.papersec = 0;
    EXPECT_EQ(PaperIntervalMs(u), 0);
}

// Every refresh period stays within what the settings dialog offers, whatever the store holds.
TEST(RefreshInterval, StoredValuesAreHeldToTheDialogsRange) {
    // Each case names a field through a pointer to member, the value stored in it and the period
    // in milliseconds RefreshIntervalMs must return.
    struct Case {
        int tuser::*field;
        int stored;
        int ms;
    };
    // Values outside the range are pulled to its ends: weahour 0 gives one hour and 1000 gives
    // twelve hours, and INT_MAX in infosec gives 99000 without overflowing.
    for (const Case& c : {Case{&tuser::weahour, 0, 3600000},
                          {&tuser::weahour, 1000, 12 * 3600000},
                          {&tuser::lifesec, -3, 1000},
                          {&tuser::cpumsec, 1, 100},
                          {&tuser::cpumsec, 20000, 10000},
                          {&tuser::ramsec, 2, 2000},
                          {&tuser::dirsec, 0, 1000},
                          {&tuser::notesec, 500, 99000},
                          {&tuser::infosec, INT_MAX, 99000}}) {
        tuser u;
        u.*c.field = c.stored;
        EXPECT_EQ(RefreshIntervalMs(u, c.field), c.ms) << c.stored;
    }
}

// The auto-run flag lives on the program's own row, not a user's, and starts false.
TEST_F(Settings, AutoRunFlagOfTheProgramRow) {
    EXPECT_FALSE(ReadIsRun(db));
    StoreIsRun(db, true);
    EXPECT_TRUE(ReadIsRun(db));
    StoreIsRun(db, false);
    EXPECT_FALSE(ReadIsRun(db));
}

// The contact is inserted after birthlunar is dropped, so it stands for a birthday stored before
// lunar dates; the added column must give it 0, not NULL.
TEST_F(Settings, AContactsTableOlderThanLunarBirthdaysGetsTheColumnAsSolar) {
    db.prepare("ALTER TABLE tablecall DROP COLUMN birthlunar").run();
    db.prepare("insert into tablecall (userid, groupid, name, birthyear, birthmon, birthday) "
               "values (1, 1, 'old', '1948', '8', '15')")
        .run();
    AddLaterColumns(db);
    AddLaterColumns(db); // a store that has it is left alone
    Statement st = db.prepare("select birthlunar from tablecall where name = 'old'");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.integer("birthlunar"), 0);
    EXPECT_FALSE(st.isNull("birthlunar"));
}
