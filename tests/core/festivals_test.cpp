/*
 * Checks the two shipped festival lists, which are read in parallel: fesmemo.dat holds the names
 * and fesday.dat the matching month.day keys, one per line in GBK with CR LF ends.
 */
#include "support/program_folder.h"
#include "text/gbk.h"
#include "text/listfile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <regex>

using namespace tlv;

namespace {
std::filesystem::path shipped(const char* file) {
    return test::distFolder() / "data" / file;
}
} // namespace

TEST(ShippedFestivals, ParallelListsOfTheStandardEntries) {
    std::vector<std::string> names = readListFile(shipped("fesmemo.dat"));
    std::vector<std::string> keys = readListFile(shipped("fesday.dat"));
    ASSERT_EQ(names.size(), 179u);
    ASSERT_EQ(keys.size(), 179u);

    const std::regex solar(R"((1[0-2]|[1-9])\.(3[01]|[12][0-9]|[1-9]))");
    const std::regex lunar(R"(n(1[0-2]|[1-9])\.(30|[12][0-9]|[1-9]))");
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_FALSE(names[i].empty()) << i;
        // The first 170 keys are solar dates such as 5.30. The last nine are lunar, marked with a
        // leading n, with days only up to 30.
        EXPECT_TRUE(std::regex_match(keys[i], i < 170 ? solar : lunar)) << i << ": " << keys[i];
    }
    EXPECT_EQ(names.front() + keys.front(), "元旦1.1");
    EXPECT_EQ(names[60] + keys[60], "\"五卅\"反对帝国主义运动纪念日5.30");
    EXPECT_EQ(names[170] + keys[170], "春节n1.1");
    EXPECT_EQ(names.back() + keys.back(), "小年n12.23");
}

TEST(ShippedFestivals, GbkWithCrLf) {
    std::string bytes = readFileBytes(shipped("fesmemo.dat"));
    // Two GBK characters take 4 bytes, plus 2 for CR LF, hence the 6-byte slices.
    EXPECT_EQ(bytes.substr(0, 6), utf8ToGbk("元旦") + "\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 6), utf8ToGbk("小年") + "\r\n");
    EXPECT_EQ(readFileBytes(shipped("fesday.dat")).substr(0, 10), "1.1\r\n1.7\r\n");
}
