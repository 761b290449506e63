/*
 * Checks the GBK conversions: a round trip of mixed text, what happens to bytes that cannot be
 * converted in either direction, and truncation on character boundaries.
 */
#include "text/gbk.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(Gbk, RoundTripsChineseAndAscii) {
    const std::string utf8 = "红蓝绿 Tolvane ℃";
    std::string gbk = utf8ToGbk(utf8);
    EXPECT_EQ(gbk.substr(0, 6), "\xBA\xEC\xC0\xB6\xC2\xCC");
    EXPECT_EQ(gbkToUtf8(gbk), utf8);
}

TEST(Gbk, BadBytesNeverCrashAndKeepWhatFollows) {
    // An invalid byte becomes one three-byte replacement sequence, and the ASCII after it
    // survives.
    EXPECT_EQ(gbkToUtf8("\xFF"
                        "ab"),
              "\xEF\xBF\xBD"
              "ab");
    EXPECT_EQ(gbkToUtf8("a\xB0"), "a\xEF\xBF\xBD"); // lead byte cut off at the end
    EXPECT_EQ(utf8ToGbk("a\xC3"), "a?");            // broken UTF-8
    EXPECT_EQ(utf8ToGbk("😀x"), "?x");               // not in GBK
}

TEST(Gbk, TruncateNeverSplitsACharacter) {
    std::string gbk = utf8ToGbk("ab红蓝"); // 2 + 2 + 2 bytes
    // Limit 5 ends inside 蓝, so that character is dropped and 4 bytes remain.
    EXPECT_EQ(truncateGbk(gbk, 5), utf8ToGbk("ab红"));
    EXPECT_EQ(truncateGbk(gbk, 6), gbk);
    EXPECT_EQ(truncateGbk(gbk, 1), "a");
}
