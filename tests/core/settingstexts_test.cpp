/*
 * Checks the display texts of the settings dialog: CPU periods shown in seconds from tenths, and a
 * user's five cells in the users table.
 */
#include "core/settingstexts.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(SettingsTexts, CpuIntervalInTenthsOfASecond) {
    // Tenths are shown with one decimal, so 10 becomes "1.0" and 15 "1.5".
    for (auto [tenths, text] : {std::pair{1, "0.1"}, {10, "1.0"}, {15, "1.5"}, {100, "10.0"}})
        EXPECT_EQ(CpuIntervalText(tenths), text);
}

TEST(SettingsTexts, UserTableLines) {
    UserSummary withPassword{1, "小明", true, false, "2008-10-1", {2, 3, 15}};
    EXPECT_EQ(UserTableLine(withPassword),
              (std::array<std::string, 5>{"小明", "是", "是", "2008-10-1", "2天3小时15分钟"}));
    UserSummary without{2, "tom", false, true, "", {0, 0, 0}};
    EXPECT_EQ(UserTableLine(without), (std::array<std::string, 5>{"tom", "否", "否", "", "0天0小时0分钟"}));
}
