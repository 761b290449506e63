// The tray date tip's texts and the life tips file's lines.
#include "text/gbk.h"
#include "windows/lifetips.h"
#include "windows/traytiptexts.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <unistd.h>

using namespace tlv;

namespace {

TEST(TrayTipTexts, NameTheDayAsTheTipShowsIt) {
    // 2007-12-23 was a Sunday, the fourteenth of the eleventh lunar month.
    const TrayTipTexts texts = TrayTipTextsFor({2007, 12, 23}, 0);
    EXPECT_EQ(texts.date, "2007年12月23日");
    EXPECT_EQ(texts.week, "星期日");
    EXPECT_EQ(texts.star, "魔蝎座");
    EXPECT_EQ(texts.nong, "冬月十四");
    EXPECT_EQ(TrayTipTextsFor({2026, 12, 14}, 0).week, "星期一");
    // On a solar term's day the lunar line names the term and its time.
    EXPECT_EQ(TrayTipTextsFor({2023, 12, 22}, 0).nong, "冬月初十 冬至 11:27");
}

TEST(TrayTipTexts, UptimeCountsHoursAndMinutesOfA32BitCount) {
    EXPECT_EQ(UptimeText((27 * 60 + 5) * 60'000u + 59'999u), "已开机27小时5分钟");
    EXPECT_EQ(UptimeText(0), "已开机0小时0分钟");
    EXPECT_EQ(UptimeText(0xFFFFFFFFu), "已开机1193小时2分钟");
    // The count wraps after about 49.7 days and starts again from 0.
    EXPECT_EQ(UptimeText(static_cast<std::uint32_t>(0x100000000ull + 61'000)), "已开机0小时1分钟");
}

struct LineCase {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
};

const LineCase kLineCases[] = {
    {"CR LF after the last line adds no tip", "甲\r\n乙\r\n", {"甲", "乙"}},
    {"a last line without an end", "甲\r\n乙", {"甲", "乙"}},
    {"lone CR and lone LF end lines", "甲\r乙\n丙", {"甲", "乙", "丙"}},
    {"an empty line in the middle is a tip", "甲\r\n\r\n乙\r\n", {"甲", "", "乙"}},
    {"LF CR is two ends", "甲\n\r乙", {"甲", "", "乙"}},
    {"an empty file holds none", "", {}},
    {"a lone line end is one empty tip", "\r\n", {""}},
};

TEST(LifeTipsFile, LineRules) {
    for (const auto& c : kLineCases) {
        std::vector<std::string> expected = c.lines;
        EXPECT_EQ(SplitTipLines(utf8ToGbk(c.bytes)), expected) << c.what;
    }
}

TEST(LifeTipsFile, BytesThatAreNotGbkKeepTheirLines) {
    // A file saved as UTF-8 or cut short: every bad byte one U+FFFD, and a lead byte right before a
    // line end does not swallow the end.
    const std::string bytes = "\xff\r\n\x81\n\xd6\xd0\x81";
    EXPECT_EQ(SplitTipLines(bytes), (std::vector<std::string>{"\uFFFD", "\uFFFD", "中\uFFFD"}));
    EXPECT_EQ(SplitTipLines("早睡早起\r\n多喝水\r\n").size(), 2u);
}

TEST(LifeTipsFile, ALargerFileThanTheBoundIsRefused) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("lifetips-test-" + std::to_string(::getpid()));
    auto write = [&](std::uintmax_t size) {
        std::ofstream(file, std::ios::binary) << std::string(static_cast<std::size_t>(size), '\n');
    };
    write(kMaxTipsFileBytes);
    EXPECT_EQ(ReadLifeTips(file).size(), kMaxTipsFileBytes);
    write(kMaxTipsFileBytes + 1);
    EXPECT_THROW(ReadLifeTips(file), std::runtime_error);
    std::filesystem::remove(file);
}

TEST(LifeTipsFile, ARandomTipComesFromTheList) {
    EXPECT_FALSE(RandomTip({}));
    EXPECT_EQ(RandomTip({"唯一"}), "唯一");
    const std::vector<std::string> tips{"a", "b", "c"};
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(*RandomTip(tips));
    EXPECT_EQ(seen.size(), 3u);
}

TEST(LifeTipsFile, TheShippedFileHoldsTwoHundredTips) {
    const char* dist = std::getenv("TOLVANE_DIST");
    ASSERT_TRUE(dist);
    const auto tips = ReadLifeTips(LifeTipsPath(dist));
    EXPECT_GE(tips.size(), 200u);
    for (const auto& tip : tips) EXPECT_FALSE(tip.empty());
}

TEST(LifeTipsFile, AMissingFileOrAFolderIsAnError) {
    EXPECT_THROW(ReadLifeTips("/nonexistent/life.dat"), std::runtime_error);
    EXPECT_THROW(ReadLifeTips("/tmp"), std::runtime_error);
}

} // namespace
