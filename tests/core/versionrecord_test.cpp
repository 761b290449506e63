/*
 * Tests the fixed-size version record. It is parsed from raw bytes, encoded back, read from a
 * file, and compared with another record by release date. rawRecord builds records independently
 * of the encoder, following the layout: a length byte, up to 23 bytes of GBK text, then a
 * little-endian double day number at offset 24. Parsing turns the GBK text into UTF-8, and
 * encoding does the reverse.
 */
#include "core/versionrecord.h"
#include "support/program_folder.h"
#include "text/date.h"
#include "text/gbk.h"
#include "text/listfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace tlv;

namespace {

// Gives the same day-number double that the record stores for a release date.
double day(int y, int m, int d) {
    return toDayNumber({y, m, d});
}

// A record written byte by byte, independent of the encoder.
std::string rawRecord(unsigned char length, std::string_view text, double released) {
    // The record starts zero-filled. Text is copied up to 23 bytes whatever the length byte says,
    // so a test can give a length that disagrees with the text.
    std::string bytes(kVersionRecordSize, '\0');
    bytes[0] = static_cast<char>(length);
    std::memcpy(bytes.data() + 1, text.data(), std::min<std::size_t>(text.size(), 23));
    unsigned char le[8];
    std::memcpy(le, &released, 8); // the machines we build on are little-endian
    std::memcpy(bytes.data() + 24, le, 8);
    return bytes;
}

} // namespace

// The length byte stops the text before the "junk" bytes. The day number 39667.5 shows as
// 2008-8-7, because the half day is dropped from the text.
TEST(VersionRecord, ReadsLengthGbkTextAndDate) {
    const std::string gbk = utf8ToGbk("v3.1 正式版");
    auto record =
        ParseVersionRecord(rawRecord(static_cast<unsigned char>(gbk.size()), gbk + "junk", 39667.5));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->version, "v3.1 正式版");
    EXPECT_EQ(record->released, 39667.5);
    EXPECT_EQ(ReleaseDateText(*record), "2008-8-7");
}

// Round trip through the encoder. Bytes after the record are ignored when parsing.
TEST(VersionRecord, EncodesWhatItReads) {
    VersionRecord r{"v3.0 正式版", day(2026, 12, 12)};
    const std::string bytes = EncodeVersionRecord(r);
    ASSERT_EQ(bytes.size(), kVersionRecordSize);
    auto back = ParseVersionRecord(bytes + "a longer file is allowed");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->version, r.version);
    EXPECT_EQ(back->released, r.released);
}

TEST(VersionRecord, LongTextIsCutWithoutSplittingACharacter) {
    // 1 + 11 double-byte characters = 23 bytes fit; one more byte would split the twelfth.
    const std::string text = "v" + std::string("正式版本正式版本正式版本");
    const std::string bytes = EncodeVersionRecord({text, day(2026, 1, 1)});
    // 23 = one byte for "v" plus 11 two-byte GBK characters.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 23);
    EXPECT_EQ(ParseVersionRecord(bytes)->version, "v正式版本正式版本正式版");
}

// Each input must give no record: too short (31 bytes is one short), not a record at all, a length
// byte over 23, or a date that is zero, past year 9999 (3e6 days), NaN or infinite.
TEST(VersionRecord, WhatIsNoRecordIsRefused) {
    const std::string good = EncodeVersionRecord({"v3", day(2026, 12, 12)});
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty", ""},
        {"one byte short", good.substr(0, 31)},
        {"an HTML error page", "<!DOCTYPE html><html><head><title>404 Not Found</title></head></html>"},
        {"a length over 23", rawRecord(24, "abc", day(2026, 1, 1))},
        {"date zero", rawRecord(2, "v3", 0)},
        {"date after 9999", rawRecord(2, "v3", 3e6)},
        {"date not a number", rawRecord(2, "v3", std::numeric_limits<double>::quiet_NaN())},
        {"date infinite", rawRecord(2, "v3", std::numeric_limits<double>::infinity())},
    };
    for (const Case& c : cases) EXPECT_FALSE(ParseVersionRecord(c.bytes)) << c.what;
}

// Only the release dates are compared. A later date wins even with a lower version text, half a
// day later is enough, and an equal date is not newer.
TEST(VersionRecord, TheLaterReleaseDateIsNewerWhateverTheTexts) {
    const VersionRecord installed{"v3.0", day(2026, 12, 12)};
    EXPECT_TRUE(IsNewerVersion({"v2.0", day(2026, 12, 13)}, installed));
    EXPECT_TRUE(IsNewerVersion({"v3.0", day(2026, 12, 12) + 0.5}, installed)) << "later that day";
    EXPECT_FALSE(IsNewerVersion({"v9.9", day(2026, 12, 12)}, installed)) << "the same date is current";
    EXPECT_FALSE(IsNewerVersion({"v9.9", day(2020, 1, 1)}, installed));
}

// A missing file, a file shorter than a record and a folder all give no record. A file longer than
// a record is read from its first bytes.
TEST(VersionRecord, FilesThatAreMissingShortOrNotRegular) {
    test::ProgramFolder app;
    const auto file = app.app() / "update.dat";
    EXPECT_FALSE(ReadVersionRecord(file)) << "missing";
    writeFileAtomically(file, EncodeVersionRecord({"v3", day(2026, 12, 12)}).substr(0, 20));
    EXPECT_FALSE(ReadVersionRecord(file)) << "short";
    writeFileAtomically(file, EncodeVersionRecord({"v3", day(2026, 12, 12)}) + std::string(100, 'x'));
    EXPECT_EQ(ReadVersionRecord(file)->version, "v3");
    EXPECT_FALSE(ReadVersionRecord(app.app())) << "a folder";
}

// The update.dat in the distribution folder must parse, carry a version text starting with "v3.0"
// and be dated no earlier than 2026-1-1.
TEST(VersionRecord, TheShippedRecordIsOurVersion) {
    auto shipped = ReadVersionRecord(test::distFolder() / "update.dat");
    ASSERT_TRUE(shipped);
    EXPECT_EQ(shipped->version.rfind("v3.0", 0), 0u) << shipped->version;
    EXPECT_GE(shipped->released, day(2026, 1, 1));
}
