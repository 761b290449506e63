/*
 * Checks the plain helpers behind the contacts view. These are paging of the names grid, the menu
 * and detail lines built only from a contact's filled values, and the fixed twenty-cell row with
 * its headers.
 */
#include "organizer/contactsview.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(NamesPage, TwentyFiveContactsOnFiveByTwo) {
    struct Case {
        int page, first, shown;
    };
    for (const Case c : {Case{1, 0, 10}, Case{2, 10, 10}, Case{3, 20, 5}}) {
        // 5 by 2 gives ten names a page. 25 names make 3 pages: page 2 starts at 10, and page 3
        // starts at 20 and shows the last 5.
        const NamesPage p = namesPage(25, 5, 2, c.page);
        EXPECT_EQ(p.pages, 3);
        EXPECT_EQ(p.first, c.first);
        EXPECT_EQ(p.shown, c.shown);
    }
    // No contacts still count as one page.
    EXPECT_EQ(namesPage(0, 5, 2, 1).pages, 1);
    EXPECT_EQ(namesPage(0, 5, 2, 1).shown, 0);
    EXPECT_EQ(namesPage(25, 0, 2, 1).shown, 0); // a skin without names
    EXPECT_EQ(namesPage(25, 0, 2, 1).pages, 1);
    EXPECT_EQ(namesPage(25, 5, 2, 9).shown, 0); // a page past the end (contacts deleted meanwhile)
    // Paging wraps: next from the last page goes to 1, and previous from 1 goes to the last.
    EXPECT_EQ(nextPage(3, 3), 1);
    EXPECT_EQ(previousPage(1, 3), 3);
    EXPECT_EQ(previousPage(2, 3), 1);
}

TEST(ContactMenu, FilledValuesWithBirthdayAfterMsn) {
    Contact c;
    c.name = "张三";
    // Empty values are left out, so a contact with only a name gives one line.
    EXPECT_EQ(contactMenuItems(c), (std::vector<std::string>{"姓名:张三"}));
    c.mobilephone = "139";
    c.msn = "z@x";
    c.birthyear = "1980";
    c.birthmon = "5";
    c.birthday = "1";
    c.homephone = "010";
    c.comfax = "fax";
    // In the menu the birthday uses dashes and comes right after MSN. The details use dots.
    EXPECT_EQ(contactMenuItems(c),
              (std::vector<std::string>{"姓名:张三", "手机:139", "MSN:z@x", "生日:1980-5-1", "家庭电话:010",
                                        "公司传真:fax"}));
}

TEST(ContactDetails, GroupNameSexThenFilledValues) {
    Contact c;
    c.name = "张三";
    c.sex = "男";
    c.photo = "album";
    c.birthyear = "1980";
    c.birthmon = "5";
    c.birthday = "1";
    c.job = "教师";
    // The group comes first and the photo is not listed.
    EXPECT_EQ(contactDetails(c, "朋友"),
              (std::vector<std::string>{"群组:朋友", "姓名:张三", "性别:男", "生日:1980.5.1", "职业:教师"}));
}

TEST(ContactRow, TwentyCellsInFieldOrder) {
    Contact c;
    c.name = "n";
    c.photo = "p";
    const std::vector<std::string> row = contactRow(c, "g", false);
    ASSERT_EQ(row.size(), 20u);
    ASSERT_EQ(contactRowHeaders().size(), 20u);
    EXPECT_EQ(contactRowHeaders()[12], "相册");
    EXPECT_EQ(row[12], "p");
    EXPECT_EQ(contactRowHeaders()[13], "生日");
    EXPECT_EQ(row[13], "");
    // With the third argument true, the birthday cell reads ".." even though this contact has no
    // birthday.
    EXPECT_EQ(contactRow(c, "g", true)[13], "..");
}
