/*
 * Tests importing contacts from vCard text and exporting them again for one user's contact book.
 * Import reports how many cards were read and added, and which cards were skipped and why. It
 * files cards into groups named by CATEGORIES, creating missing groups, and skips cards that
 * duplicate an existing contact. A failure while storing leaves nothing behind, and an export
 * imported for another user reproduces every contact column.
 */
#include "core/database.h"
#include "core/users.h"
#include "exchange/contactcards.h"
#include "organizer/contacts.h"
#include "support/program_folder.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

class ContactCardsTest : public ::testing::Test {
protected:
    int addUser(const char* name) {
        return CreateUser(folder.db(), folder.app(), name, std::nullopt, {2008, 1, 1});
    }
    // Contact names in the order ContactBook::contacts() returns them.
    std::vector<std::string> names(int user) {
        std::vector<std::string> result;
        for (const Contact& c : ContactBook(folder.db(), user).contacts()) result.push_back(c.name);
        return result;
    }

    test::TempProgramFolder folder;
};

// Two cards with different categories; only the first has a phone number.
const char* const kTwoFriends =
    "BEGIN:VCARD\nVERSION:3.0\nFN:王五\nTEL;TYPE=CELL:139-0000-1111\nCATEGORIES:朋友\nEND:VCARD\n"
    "BEGIN:VCARD\nVERSION:3.0\nFN:赵六\nCATEGORIES:同事\nEND:VCARD\n";

} // namespace

// The existing 朋友 group is reused and 同事 is created, so exactly two groups result.
TEST_F(ContactCardsTest, ImportPutsCardsIntoTheirGroupsMadeWhenMissing) {
    const int ann = addUser("ann");
    ContactBook(folder.db(), ann).addGroup("朋友");
    const ImportSummary summary = importContacts(folder.db(), ann, kTwoFriends);
    EXPECT_EQ(summary.read, 2);
    EXPECT_EQ(summary.added, 2);
    EXPECT_TRUE(summary.skipped.empty());
    const ContactBook book(folder.db(), ann);
    ASSERT_EQ(book.groups().size(), 2u);
    EXPECT_EQ(book.contactsIn(book.group("朋友")->id).at(0).name, "王五");
    EXPECT_EQ(book.contactsIn(book.group("同事")->id).at(0).name, "赵六");
}

// A card is skipped as already present when it has the same name and the same number after
// punctuation is ignored, or the same name and no number. A namesake with a different number is
// added. Skipped entries report the line where their card begins.
TEST_F(ContactCardsTest, ACardAlreadyPresentIsNotDoubled) {
    const int ann = addUser("ann");
    importContacts(folder.db(), ann, kTwoFriends);
    // Same name and the same number written otherwise; same name without numbers; a namesake with
    // another number is somebody else.
    const ImportSummary again = importContacts(
        folder.db(), ann,
        std::string(kTwoFriends).replace(std::string(kTwoFriends).find("139-0000-1111"), 13, "13900001111") +
            "BEGIN:VCARD\nVERSION:3.0\nFN:王五\nTEL:010-5555\nEND:VCARD\n");
    EXPECT_EQ(again.read, 3);
    EXPECT_EQ(again.added, 1);
    ASSERT_EQ(again.skipped.size(), 2u);
    EXPECT_EQ(again.skipped[0].line, 1);
    EXPECT_NE(again.skipped[0].reason.find("already"), std::string::npos);
    EXPECT_EQ(names(ann), (std::vector<std::string>{"王五", "赵六", "王五"}));
}

// The trigger aborts storing the second card, so the import throws. The first contact and both
// groups must be rolled back as well.
TEST_F(ContactCardsTest, AStoreFailureHalfwayAddsNothing) {
    const int ann = addUser("ann");
    folder.db().exec("CREATE TRIGGER refuse BEFORE INSERT ON tablecall WHEN NEW.name = '赵六' "
                     "BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    EXPECT_THROW(importContacts(folder.db(), ann, kTwoFriends), DatabaseError);
    EXPECT_TRUE(names(ann).empty());
    EXPECT_TRUE(ContactBook(folder.db(), ann).groups().empty());
}

// An export from ann imported for bob must match every column in kContactColumns, the lunar flag
// and the group name. The data includes commas, semicolons and a backslash in text, a long folded
// company name, a birthday without a year, a two-digit year and a leap lunar month.
TEST_F(ContactCardsTest, AnExportReadsBackWithoutLoss) {
    const int ann = addUser("ann");
    const int bob = addUser("bob");
    ContactBook book(folder.db(), ann);
    book.addGroup("家人, 亲戚;近");
    Contact full;
    full.name = "O'Brien, 张";
    full.sex = "女";
    full.mobilephone = "138";
    full.qq = "10001";
    full.msn = "m@example.net";
    full.homephone = "010-1";
    full.zipcode = "100000";
    full.homeadd = "北京;长安街\\1号";
    full.email = "a@example.org";
    full.homepage = "http://a.example.org";
    full.blog = "http://blog.example.org";
    full.birthyear = "1984";
    full.birthmon = "2";
    full.birthday = "29";
    full.job = "工程师";
    full.jobsite = "主任";
    full.comname = "某某有限公司" + std::string(40, 'x'); // folded
    full.comphone = "010-2";
    full.comadd = "上海";
    full.comfax = "010-3";
    Contact odd;
    odd.name = "无年";
    odd.sex = "男";
    odd.birthmon = "12";
    odd.birthday = "31";
    Contact typed; // a year as typed that no BDAY can carry
    typed.name = "随便";
    typed.birthyear = "85";
    typed.birthmon = "1";
    typed.birthday = "1";
    Contact lunar; // born on the fifth of 1984's leap tenth month
    lunar.name = "奶奶";
    lunar.birthyear = "1984";
    lunar.birthmon = "10";
    lunar.birthday = "5";
    lunar.birthlunar = kBirthLunarLeap;
    const int group = book.group("家人, 亲戚;近")->id;
    for (const Contact& c : {full, odd, typed, lunar}) book.addContact(group, c);

    const ImportSummary summary = importContacts(folder.db(), bob, exportContacts(folder.db(), ann));
    EXPECT_EQ(summary.added, 4);
    EXPECT_TRUE(summary.skipped.empty());
    EXPECT_TRUE(summary.unkept.empty());
    const ContactBook bobs(folder.db(), bob);
    const std::vector<Contact> got = bobs.contacts();
    const std::vector<Contact> want = book.contacts();
    // Contacts are compared by position, so both books must list them in the same order.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        for (const ContactColumn& column : kContactColumns)
            EXPECT_EQ(got[i].*column.field, want[i].*column.field) << want[i].name << " " << column.column;
        EXPECT_EQ(got[i].birthlunar, want[i].birthlunar) << want[i].name;
        EXPECT_EQ(bobs.group(got[i].groupId)->name, "家人, 亲戚;近");
    }
}
