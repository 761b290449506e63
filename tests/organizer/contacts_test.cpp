/*
 * Tests the contact book against a temporary program folder. Two books share one database but
 * belong to users 1 and 2, so the tests can check that group names and contacts stay apart per
 * user while group IDs are shared. The helpers build contacts with sex "男" and, only when a month
 * is given, a 1980 birthday on day 1 of that month, and reduce result lists to names for
 * comparison. The cases cover group naming rules, deleting a group together with its contacts,
 * quoted and duplicate names, updates that keep the group and photo, contains search, and lunar
 * birthdays.
 */
#include "core/database.h"
#include "organizer/contacts.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

std::vector<std::string> names(const std::vector<Contact>& contacts) {
    std::vector<std::string> result;
    for (const Contact& c : contacts) result.push_back(c.name);
    return result;
}

// The birth fields stay empty unless a month is passed. The search cases rely on this: "it's" has
// no birth year, so it is not found by the empty-birthyear search.
Contact person(std::string name, std::string birthmon = "") {
    Contact c;
    c.name = std::move(name);
    c.sex = "男";
    if (!birthmon.empty()) {
        c.birthyear = "1980";
        c.birthmon = std::move(birthmon);
        c.birthday = "1";
    }
    return c;
}

class ContactsTest : public ::testing::Test {
protected:
    test::TempProgramFolder folder;
    // Both books use the same database. Checks on one book can therefore catch rows that leak from
    // the other user.
    ContactBook book{folder.db(), 1};
    ContactBook other{folder.db(), 2};

    // value() throws if the group is missing, so a test stops at a wrong name instead of using a
    // made-up ID.
    int groupId(const char* name) { return book.group(name).value().id; }
};

} // namespace

TEST_F(ContactsTest, GroupNamesAreUniquePerUser) {
    using C = ContactBook::Change;
    // The other user adds first and takes ID 1. The same name is then still free for this book,
    // which gets ID 2 (checked below).
    EXPECT_EQ(other.addGroup("朋友"), C::done);
    EXPECT_EQ(book.addGroup("朋友"), C::done);
    EXPECT_EQ(book.addGroup("朋友"), C::nameTaken);
    EXPECT_EQ(book.addGroup(""), C::ignored);
    // Neither ignored name is stored: the count of 1 below shows only "朋友" exists.
    EXPECT_EQ(book.addGroup("全部"), C::ignored);
    EXPECT_EQ(book.groups().size(), 1u);
    EXPECT_EQ(book.group("朋友")->id, 2); // the largest ID of all users plus one
}

TEST_F(ContactsTest, RenameRefusesTakenNamesButAcceptsTheAllName) {
    using C = ContactBook::Change;
    book.addGroup("a");
    book.addGroup("b");
    // Renaming a group to its own name counts as taken.
    EXPECT_EQ(book.renameGroup("a", "a"), C::nameTaken);
    EXPECT_EQ(book.renameGroup("a", "b"), C::nameTaken);
    EXPECT_EQ(book.renameGroup("a", ""), C::ignored);
    // "全部" is refused by addGroup above but accepted as a new name here.
    EXPECT_EQ(book.renameGroup("a", "全部"), C::done);
    EXPECT_TRUE(book.group("全部").has_value());
}

TEST_F(ContactsTest, DeletingAGroupTakesItsContacts) {
    book.addGroup("家人");
    book.addGroup("同事");
    book.addContact(groupId("家人"), person("妈妈"));
    book.addContact(groupId("同事"), person("老王"));
    book.deleteGroup("家人");
    EXPECT_EQ(names(book.contacts()), (std::vector<std::string>{"老王"}));
}

TEST_F(ContactsTest, NamesWithQuotesAndDoublesGoTogether) {
    book.addGroup("g'1");
    const int g = groupId("g'1");
    book.addContact(g, person("O'Neil"));
    // The same name twice. updateFirstNamed changes only the first match, and contacts()[1], the
    // second "O'Neil" in the listing, keeps an empty qq.
    book.addContact(g, person("O'Neil"));
    book.addContact(g, person("x"));
    Contact changed = person("O'Neil");
    changed.qq = "12345";
    EXPECT_TRUE(book.updateFirstNamed("O'Neil", changed));
    EXPECT_EQ(book.firstNamed("O'Neil")->qq, "12345");
    EXPECT_EQ(book.contacts()[1].qq, "");
    // Both same-named contacts in that group go, leaving only "x".
    book.deleteContacts("O'Neil", "g'1");
    EXPECT_EQ(names(book.contacts()), (std::vector<std::string>{"x"}));
    EXPECT_FALSE(book.updateFirstNamed("nobody", changed));
}

TEST_F(ContactsTest, UpdateKeepsGroupAndPhoto) {
    book.addGroup("g");
    book.addContact(groupId("g"), person("a", "5"));
    // The photo is written straight into the table, so the test can see whether an update leaves
    // the stored value in place.
    folder.db().exec("update tablecall set photo = 'album'");
    Contact values = *book.firstNamed("a");
    // The group ID in the passed values is not used: after the update the contact is still in "g".
    values.groupId = 999;
    book.updateFirstNamed("a", values);
    const Contact after = *book.firstNamed("a");
    EXPECT_EQ(after.groupId, groupId("g"));
    EXPECT_EQ(after.photo, "album");
    // Year, month and day are joined with dots: "1980", "5" and "1" give "1980.5.1".
    EXPECT_EQ(after.birthdayText(), "1980.5.1");
}

TEST_F(ContactsTest, SearchIsAContainsMatch) {
    book.addGroup("朋友");
    book.addGroup("同事");
    book.addContact(groupId("朋友"), person("张三", "1"));
    book.addContact(groupId("朋友"), person("100%纯", "10"));
    book.addContact(groupId("同事"), person("李四", "12"));
    book.addContact(groupId("同事"), person("it's"));
    other.addGroup("朋友");
    // The other user's contact must appear in none of the expected lists below.
    other.addContact(other.group("朋友")->id, person("别人的张三", "1"));

    struct Case {
        std::vector<SearchCriterion> criteria;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{}, {"张三", "100%纯", "李四", "it's"}},
        {{{"name", "张"}}, {"张三"}},
        {{{"name", "%"}}, {"100%纯"}},
        {{{"name", "0%"}}, {"100%纯"}},
        {{{"name", "'"}}, {"it's"}},
        {{{"birthmon", "1"}}, {"张三", "100%纯", "李四"}}, // month 1 also finds 10 and 12
        {{{"birthyear", ""}}, {"张三", "100%纯", "李四"}}, // an empty text finds every filled value
        {{{"group", "同"}, {"sex", "男"}}, {"李四", "it's"}},
    };
    // "%" and "0%" each find only "100%纯", so they are matched as plain text; "'" finds "it's".
    // Several criteria must all hold: group contains "同" and sex is "男".
    for (const Case& c : cases) EXPECT_EQ(names(book.search(c.criteria)), c.expected);
    // A field name outside the searchable set throws instead of being run.
    EXPECT_THROW(book.search({{"name; drop table tablecall", "x"}}), std::invalid_argument);
}

TEST_F(ContactsTest, LunarBirthdayIsStoredReadBackAndShownAsLunar) {
    book.addGroup("家人");
    Contact grandmother = person("奶奶", "8");
    grandmother.birthyear = "1948";
    grandmother.birthday = "15";
    grandmother.birthlunar = kBirthLunar;
    book.addContact(groupId("家人"), grandmother);
    book.addContact(groupId("家人"), person("小明", "5"));
    EXPECT_EQ(book.firstNamed("奶奶")->birthlunar, kBirthLunar);
    EXPECT_EQ(book.firstNamed("奶奶")->birthdayText(), "农历1948.8.15");
    // A contact added without a lunar flag reads back as kBirthSolar.
    EXPECT_EQ(book.firstNamed("小明")->birthlunar, kBirthSolar);
    EXPECT_EQ(book.firstNamed("小明")->birthdayText(), "1980.5.1");

    Contact leap = *book.firstNamed("奶奶");
    leap.birthlunar = kBirthLunarLeap;
    ASSERT_TRUE(book.updateFirstNamed("奶奶", leap));
    // The leap flag puts "闰" before the month. Going back to kBirthSolar (below) also drops the
    // "农历" prefix.
    EXPECT_EQ(book.firstNamed("奶奶")->birthdayText(), "农历1948.闰8.15");
    leap.birthlunar = kBirthSolar;
    ASSERT_TRUE(book.updateFirstNamed("奶奶", leap));
    EXPECT_EQ(book.firstNamed("奶奶")->birthdayText(), "1948.8.15");
}
