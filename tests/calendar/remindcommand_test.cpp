/*
 * Runs the remind and day commands against a throwaway program folder and compares what they
 * write. run passes the folder's app path and collects the exit code and both output streams.
 * addUser creates a user in the folder's database and writes that user's three list files, which
 * give each user a memorial day "<name>的纪念日" on 10-1. Tests write rows into tablecall and
 * tableuser directly to set up birthdays, a store without the birthlunar column, and an auto-login
 * user.
 */
#include "calendar/remindcommand.h"
#include "core/database.h"
#include "core/users.h"
#include "support/program_folder.h"
#include "text/listfile.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tlv;

namespace {

class RemindCommandTest : public ::testing::Test {
protected:
    struct Result {
        int code;
        std::string out, err;
    };

    Result remind(std::vector<std::string_view> args) { return run(args, false); }
    Result day(std::vector<std::string_view> args) { return run(args, true); }

    Result run(const std::vector<std::string_view>& args, bool dayCommand) {
        std::ostringstream out, err;
        const int code = dayCommand ? runDayCommand(folder.app(), folder.app(), args, out, err)
                                    : runRemindCommand(folder.app(), folder.app(), args, out, err);
        return {code, out.str(), err.str()};
    }

    // The three list files get one line each: a memo name, the day "10.1" and "1". Together they
    // show up as "<name>的纪念日" on October 1.
    int addUser(const char* name) {
        const int id = CreateUser(folder.db(), folder.app(), name, std::nullopt, {2008, 1, 1});
        writeListFile(UserFilePath(folder.app(), name, "fesmemo.dat"), {std::string(name) + "的纪念日"});
        writeListFile(UserFilePath(folder.app(), name, "fesday.dat"), {"10.1"});
        writeListFile(UserFilePath(folder.app(), name, "fescheck2.dat"), {"1"});
        return id;
    }

    test::TempProgramFolder folder;
};

} // namespace

// With only one user, no --user is needed. Each line gives the days left, the date with its
// weekday and the name, here 3 to 7 days ahead. On 2008-10-1 the festivals come before the user's
// own day.
TEST_F(RemindCommandTest, TheOnlyUsersRemindersOfAGivenDay) {
    addUser("ann");
    const Result r = remind({"--date", "2008-9-24"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "还有3天(2008-9-27,六)是世界旅游日\n还有6天(2008-9-30,二)是世界心脏日\n"
                     "还有6天(2008-9-30,二)是世界海事日\n还有7天(2008-10-1,三)是国庆节\n"
                     "还有7天(2008-10-1,三)是国际音乐日\n还有7天(2008-10-1,三)是国际老人节\n"
                     "还有7天(2008-10-1,三)是国际住房日\n还有7天(2008-10-1,三)是ann的纪念日\n");
}

TEST_F(RemindCommandTest, DayListsFestivalsThenBirthdaysOfTheNamedUser) {
    addUser("ann");
    const int bob = addUser("bob");
    // Bob's row gives 小明 a birth date of 1990-10-1, and it is listed on 2008-10-1 regardless of
    // the year.
    Statement st =
        folder.db().prepare("insert into tablecall (userid, groupid, name, birthyear, birthmon, birthday) "
                            "values (?1, 1, '小明', '1990', '10', '1')");
    st.bind(1, bob).run();
    // "BOB" finds bob, so user names are matched without regard to case.
    const Result r = day({"2008-10-1", "--user", "BOB"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "国庆节\n国际音乐日\n国际老人节\n国际住房日\nbob的纪念日\n小明的生日\n");
}

TEST_F(RemindCommandTest, DayNamesTheSolarTermAndRemindReadsAnOlderStoreWithLunarBirthdays) {
    const int ann = addUser("ann");
    Result r = day({"2008-4-4"});
    EXPECT_EQ(r.code, 0) << r.err;
    // The first line of the day output is the solar term and its time.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "清明 17:45");
    // A store from before lunar birthdays: the command adds the column and reads everyone as solar.
    folder.db().exec("ALTER TABLE tablecall DROP COLUMN birthlunar");
    Statement st = folder.db().prepare("insert into tablecall (userid, groupid, name, birthyear, birthmon, "
                                       "birthday) values (?1, 1, '奶奶', '1948', '8', '15')");
    st.bind(1, ann).run();
    r = remind({"--date", "2025-8-10"});
    EXPECT_EQ(r.code, 0) << r.err;
    // Read as solar, the birthday is 8-15, five days after 2025-08-10.
    EXPECT_NE(r.out.find("离奶奶的生日(2025-8-15)还有5天"), std::string::npos) << r.out;
    // Once the row is marked lunar, lunar 8-15 of 2025 falls on 2025-10-6, again five days after
    // the given date.
    folder.db().exec("update tablecall set birthlunar = 1");
    r = remind({"--date", "2025-10-1"});
    EXPECT_NE(r.out.find("离奶奶的生日(2025-10-6)还有5天"), std::string::npos) << r.out;
}

TEST_F(RemindCommandTest, UsageErrorsExitWithTwo) {
    struct Case {
        std::vector<std::string_view> args;
        bool dayCommand;
        const char* message;
    };
    const Case noUser{{}, false, "there is no user yet"};
    // Before any user exists, remind refuses with exit code 2.
    const Result none = run(noUser.args, false);
    EXPECT_EQ(none.code, 2);
    EXPECT_NE(none.err.find(noUser.message), std::string::npos) << none.err;

    addUser("ann");
    addUser("bob");
    // With two users and neither set to auto-login, remind needs --user. The day command needs a
    // date as its first argument and takes no --date.
    const Case cases[] = {
        {{}, false, "several users"},
        {{"--user", "carl"}, false, "no user named carl"},
        {{"--user", "ann", "--date", "2008-2-30"}, false, "not a date"},
        {{"--user"}, false, "unexpected argument: --user"},
        {{}, true, "--day needs a date"},
        {{"2008-13-1", "--user", "ann"}, true, "not a date"},
        {{"2008-1-1", "--date", "2008-1-2"}, true, "unexpected argument: --date"},
    };
    for (const Case& c : cases) {
        const Result r = run(c.args, c.dayCommand);
        EXPECT_EQ(r.code, 2) << c.message;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

TEST_F(RemindCommandTest, TheAutoLoginUserWithoutUser) {
    addUser("ann");
    const int bob = addUser("bob");
    // Marking bob as auto-login selects him when --user is absent, even with two users. isfestip =
    // 0 turns his reminders off, so nothing is printed and the exit code is still 0.
    Statement st = folder.db().prepare("update tableuser set isautologin = 1, isfestip = 0 where ID = ?1");
    st.bind(1, bob).run();
    const Result r = remind({"--date", "2008-10-1"});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, ""); // bob wants no reminders
}
