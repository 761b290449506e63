/*
 * Tests user management: creating and deleting users together with their per-user data files,
 * matching names and passwords, marking the auto-login user, and refusing bad input while leaving
 * both the database and the program folder unchanged. Each test gets a fresh program folder and a
 * Database opened on its database file through the Users fixture. The fixture's helpers create
 * users dated kToday, build per-user file paths and read a single count column. Refusal tests
 * compare app.listing() before and after the call to show that no file was written.
 */
#include "core/users.h"
#include "support/program_folder.h"
#include "text/listfile.h"

#include <chrono>
#include <fstream>
#include <gtest/gtest.h>

using namespace tlv;

namespace {

// A fixed creation date keeps the stored createdate predictable; TwentyCharacterChineseNames
// expects it stored as "2008-8-8", without zero padding.
constexpr Date kToday{2008, 8, 8};

class Users : public ::testing::Test {
protected:
    // Must stay declared before db, because members are built in declaration order and db's
    // initializer reads app.dbFile().
    test::ProgramFolder app;
    Database db{app.dbFile()};

    // Returns the new user's ID. Leaving out the password creates a user that, as the login cases
    // show, is accepted with any password.
    int create(std::string_view name, std::optional<std::string_view> password = std::nullopt) {
        return CreateUser(db, app.app(), name, password, kToday);
    }
    // A per-user file is the data folder plus the name joined directly to the suffix, e.g. "a" and
    // "note.dat" give data()/"anote.dat".
    std::filesystem::path file(std::string_view name, std::string_view suffix) const {
        return UserFilePath(app.app(), name, suffix);
    }
    // The query must name its result column n; only the first row is read.
    int count(const char* sql) {
        Statement st = db.prepare(sql);
        st.step();
        return st.integer("n");
    }
};

} // namespace

// An empty table gives 0, so the first user gets ID 1. Only exactly spelled, known table names are
// accepted: tablecall is a real table yet still refused, and so are different case, injected SQL
// and the empty name, all with std::invalid_argument.
TEST_F(Users, MaxIdOfEmptyAndFilledTables) {
    EXPECT_EQ(GetMaxId(db, "tableuser"), 0);
    EXPECT_EQ(GetMaxId(db, "tablegroup"), 0);
    EXPECT_EQ(create("first"), 1);
    // IDs are inserted out of order (5 then 3), so the result must be the largest ID, not the last
    // one inserted.
    db.exec("INSERT INTO tablegroup (ID, name, userid) VALUES (5, 'g', 1), (3, 'h', 1)");
    EXPECT_EQ(GetMaxId(db, "tablegroup"), 5);
    EXPECT_EQ(GetMaxId(db, "tableuser"), 1);
    for (std::string_view bad : {"tablecall", "tableuser; DROP TABLE tableuser", "TableUser", ""})
        EXPECT_THROW(GetMaxId(db, bad), std::invalid_argument) << bad;
}

TEST_F(Users, DeletingTheLargestIdLetsTheNextUserReuseIt) {
    create("a");
    int b = create("b");
    db.exec("INSERT INTO tablecall (userid, name) VALUES (2, 'x'), (1, 'y')");
    db.exec("INSERT INTO tablegroup (ID, userid, name) VALUES (1, 2, 'x')");
    db.exec("INSERT INTO tabletip (userid) VALUES (2)");
    // fescheck2.dat is given content so the test can show that deleting the user leaves it in
    // place.
    writeListFile(file("b", "fescheck2.dat"), {"1"});

    // Removing user b (ID 2) must drop only b's rows from tablecall, tablegroup and tabletip, and
    // five of b's files.
    DeleteUser(db, app.app(), b, "b");
    EXPECT_EQ(UserNames(db), std::vector<std::string>{"a"});
    EXPECT_EQ(count("SELECT count(*) AS n FROM tablecall"), 1) << "the other user's contact stays";
    EXPECT_EQ(count("SELECT count(*) AS n FROM tablegroup"), 0);
    EXPECT_EQ(count("SELECT count(*) AS n FROM tabletip"), 0);
    for (std::string_view gone : {"paper.dat", "note.dat", "fescheck.dat", "fesmemo.dat", "fesday.dat"})
        EXPECT_FALSE(std::filesystem::exists(file("b", gone))) << gone;
    EXPECT_TRUE(std::filesystem::exists(file("b", "fescheck2.dat")));
    EXPECT_TRUE(std::filesystem::exists(file("a", "note.dat")));

    // New IDs are the current maximum plus one, so once ID 2 is gone the largest is 1 and the next
    // user gets 2 again.
    EXPECT_EQ(create("c"), b);
    DeleteUser(db, app.app(), b, "c");
    DeleteUser(db, app.app(), b, "c"); // nothing left to delete: no error
}

// "a" is a prefix of "ab", yet their files stay apart: a's anote.dat must not show up as content
// in ab's abnote.dat.
TEST_F(Users, NewUserFilesAndNamesThatArePrefixesOfEachOther) {
    create("ab");
    create("a");
    writeListFile(file("a", "note.dat"), {"mine"});
    EXPECT_EQ(file("a", "note.dat"), app.data() / "anote.dat");
    EXPECT_TRUE(readListFile(file("ab", "note.dat")).empty());

    size_t shipped = readListFile(app.data() / "fesmemo.dat").size();
    // Four of a new user's files start out empty.
    for (std::string_view empty : {"fesday.dat", "fesmemo.dat", "fescheck2.dat", "paper.dat"})
        EXPECT_EQ(std::filesystem::file_size(file("ab", empty)), 0u) << empty;
    // fescheck.dat holds one line per entry of the shipped fesmemo.dat, at three bytes a line: "1"
    // plus a two-byte line end.
    EXPECT_EQ(readFileBytes(file("ab", "fescheck.dat")).size(), shipped * 3);
    EXPECT_EQ(readListFile(file("ab", "fescheck.dat")), std::vector<std::string>(shipped, "1"));
}

// Names are compared without regard to case and quotes in names and passwords are stored intact.
// CheckLogin ignores password case, while PasswordMatchesExactly does not.
TEST_F(Users, QuotesAndLetterCaseInNamesAndPasswords) {
    int quoted = create("O'Neil's", "p'w\"D");
    int tom = create("Tom", "AbC");
    int nopw = create("nopw");

    EXPECT_FALSE(IsNameFree(db, "o'NEIL's"));
    EXPECT_FALSE(IsNameFree(db, "TOM"));
    EXPECT_TRUE(IsNameFree(db, "To"));
    EXPECT_EQ(FindUser(db, "tom")->name, "Tom");
    // A name that is taken once it is stripped and case-folded is refused with UserError.
    EXPECT_THROW(create(" tom "), UserError) << "taken names are compared stripped";

    struct Case {
        std::string_view name, password;
        int id; // 0 = refused
    };
    // Case-insensitive login both ways: "P'W\"d" matches the stored "p'w\"D". A user created
    // without a password is accepted with any password, including the empty one.
    for (const Case& c : {Case{"o'neil's", "P'W\"d", quoted}, Case{"tom", "abc", tom},
                          Case{"Tom", "AbC", tom}, Case{"Tom", "AbCd", 0}, Case{"Tom", "", 0},
                          Case{"nobody", "AbC", 0}, Case{"NOPW", "anything", nopw}, Case{"nopw", "", nopw}}) {
        std::optional<UserRow> row = CheckLogin(db, c.name, c.password);
        EXPECT_EQ(row ? row->id : 0, c.id) << c.name << " / " << c.password;
    }

    EXPECT_TRUE(PasswordMatchesExactly(db, "tom", "AbC"));
    EXPECT_FALSE(PasswordMatchesExactly(db, "Tom", "abc"));
    EXPECT_FALSE(PasswordMatchesExactly(db, "Tom", "AbC "));
    EXPECT_TRUE(PasswordMatchesExactly(db, "nopw", "")) << "no stored password matches the empty answer";

    // The new exact password is stored, but the noPassword flag is not cleared.
    SetPassword(db, "nopw", "New");
    EXPECT_TRUE(PasswordMatchesExactly(db, "nopw", "New"));
    EXPECT_TRUE(FindUser(db, "nopw")->noPassword) << "isnopassword is left as it was";
    SetPassword(db, "Tom", "Xyz");
    // After a change, the old password is refused and the new one still matches without regard to
    // case ("XYZ" against "Xyz").
    EXPECT_FALSE(CheckLogin(db, "Tom", "abc"));
    EXPECT_EQ(CheckLogin(db, "Tom", "XYZ")->id, tom);
}

// Both password columns must hold argon2id hash strings. The raw database file must contain
// neither the password nor its lowercase form, which the case-insensitive column would otherwise
// expose.
TEST_F(Users, PasswordsAreNeverStoredInClear) {
    create("u", "Secret1");
    Statement st = db.prepare("SELECT password, passwordnocase FROM tableuser");
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text("password").rfind("$argon2id$", 0), 0u);
    EXPECT_EQ(st.text("passwordnocase").rfind("$argon2id$", 0), 0u);
    std::string bytes = readFileBytes(app.dbFile());
    EXPECT_EQ(bytes.find("Secret1"), std::string::npos);
    EXPECT_EQ(bytes.find("secret1"), std::string::npos);
}

TEST_F(Users, StrayRowsAreRemovedBeforeListing) {
    create("b");
    create("a");
    // A row with ID 0 counts as stray. After it is removed, UserNames lists b before a, the order
    // the users were created and numbered, not alphabetical order.
    db.exec("INSERT INTO tableuser (ID, name) VALUES (0, 'stray')");
    RemoveStrayUsers(db);
    EXPECT_EQ(UserNames(db), (std::vector<std::string>{"b", "a"}));
}

TEST_F(Users, AutoLoginTakesTheFirstMarkedRowAndMarksExactlyOne) {
    EXPECT_FALSE(FindAutoLoginUser(db));
    // Row ID 3 is inserted after row 5 but is the one expected, so the pick does not follow
    // insertion order.
    db.exec("INSERT INTO tableuser (ID, name, isautologin) VALUES (5, 'five', 1), (3, 'three', 1), "
            "(4, 'Three', 0)");
    EXPECT_EQ(FindAutoLoginUser(db)->name, "three");

    // Marks exactly the row whose name matches with case, and clears the mark on every other row,
    // as the count of 1 shows.
    UpdateAutoLogin(db, "Three"); // case-sensitive: only ID 4
    EXPECT_EQ(FindAutoLoginUser(db)->id, 4);
    EXPECT_EQ(count("SELECT count(*) AS n FROM tableuser WHERE isautologin=1"), 1);

    ClearAutoLogin(db, 4);
    EXPECT_FALSE(FindAutoLoginUser(db));
}

// A failing statement must raise DatabaseError rather than read as "no such user". The first case
// makes a lock time out. The second reads a file that is no longer a database.
TEST_F(Users, LoginStatementFailureThrows) {
    create("u", "pw");
    {
        // A second connection holds an exclusive lock, so this connection gives up after its 50 ms
        // wait.
        Database impatient(app.dbFile(), std::chrono::milliseconds(50));
        Database holder(app.dbFile());
        holder.exec("BEGIN EXCLUSIVE");
        EXPECT_THROW(CheckLogin(impatient, "u", "pw"), DatabaseError);
        // Releases the lock before the file is overwritten below.
        holder.exec("ROLLBACK");
    }
    // Damaged behind the open connection's back.
    {
        std::ofstream out(app.dbFile(), std::ios::binary | std::ios::trunc);
        out << std::string(8192, '\x5a');
    }
    try {
        CheckLogin(db, "u", "pw");
        FAIL() << "a damaged file must throw";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), "file is not a database");
    }
}

// Path separators, drive colons, reserved characters, control characters, an embedded NUL, the
// empty name, a 300-character name and traversal are all refused, both when creating a user and
// when creating only the files. No row is stored and the folder listing is unchanged.
TEST_F(Users, NamesThatCannotBeFileNamesStoreAndWriteNothing) {
    const auto before = app.listing();
    for (const std::string& name : std::vector<std::string>{
             "a/b", "..\\x", "c:d", "x*", "q?", "\"q\"", "<a", "b>", "a|b", "tab\tname",
             std::string("nul\0x", 5), std::string(), std::string(300, 'x'), "../../escape"}) {
        EXPECT_THROW(create(name, "pw"), UserError) << name;
        EXPECT_THROW(CreateUserFiles(app.app(), name), UserError) << name;
    }
    EXPECT_EQ(GetMaxId(db, "tableuser"), 0);
    EXPECT_EQ(app.listing(), before);
}

// A hand-edited row can hold any name: every per-user file name is refused for one that is a path.
TEST_F(Users, NoUserFileIsNamedAfterANameThatIsAPath) {
    for (const std::string name : {"/abs/x", "../x", "a/../../b", ""})
        for (const char* suffix : {"paper.dat", "note.dat", "fescheck.dat", "fesday.dat", "fesmemo.dat"})
            EXPECT_THROW(UserFilePath(app.app(), name, suffix), UserError) << name << suffix;
    // ".." on its own joins with the suffix into the ordinary file name "..note.dat" inside the
    // data folder, so it is accepted.
    EXPECT_EQ(UserFilePath(app.app(), "..", "note.dat"), app.data() / "..note.dat");
}

// Without the shipped list, creation fails with std::runtime_error, and neither the user row nor
// any file is left behind.
TEST_F(Users, MissingShippedListStoresNoUser) {
    std::filesystem::remove(app.data() / "fesmemo.dat");
    const auto before = app.listing();
    EXPECT_THROW(create("u"), std::runtime_error);
    EXPECT_EQ(GetMaxId(db, "tableuser"), 0);
    EXPECT_EQ(app.listing(), before);
}

// A 20-character name takes 60 bytes in UTF-8. It must be listed, used in file names and allow
// login, with the case of the Latin letters in the password ignored and the Chinese part still
// required.
TEST_F(Users, TwentyCharacterChineseNames) {
    const std::string name = "中华人民共和国国家统计局城市社会经济调查"; // 20 characters
    int id = create(name, "密码Ab");
    EXPECT_EQ(UserNames(db), std::vector<std::string>{name});
    EXPECT_EQ(CheckLogin(db, name, "密码aB")->id, id);
    EXPECT_FALSE(CheckLogin(db, name, "密码"));
    EXPECT_TRUE(std::filesystem::exists(app.data() / (name + "fescheck2.dat")));
    EXPECT_EQ(UserTable(db).front().createdate, "2008-8-8");
}

// The largest ID is already the largest 32-bit int, so the next ID would overflow. Creation must
// fail with a UserError whose message contains the word checked below, storing no row and writing
// no file.
TEST_F(Users, NoUserIsStoredWhenTheIdsAreUsedUp) {
    db.exec("INSERT INTO tableuser (ID, name) VALUES (2147483647, 'last')");
    const auto before = app.listing();
    try {
        create("one more");
        FAIL() << "a user was created past the largest ID";
    } catch (const UserError& e) {
        EXPECT_NE(std::string(e.what()).find("编号"), std::string::npos) << e.what();
    }
    EXPECT_EQ(UserNames(db), std::vector<std::string>{"last"});
    EXPECT_EQ(app.listing(), before);
}

// A shipped list one byte over kMaxListFileBytes is refused like a missing one, before
// fescheck.dat is written.
TEST_F(Users, AnAbsurdShippedListStoresNoUser) {
    writeFileAtomically(app.data() / "fesmemo.dat", std::string(kMaxListFileBytes + 1, '\n'));
    EXPECT_THROW(create("u"), std::runtime_error);
    EXPECT_EQ(GetMaxId(db, "tableuser"), 0);
    EXPECT_FALSE(std::filesystem::exists(file("u", "fescheck.dat")));
}
