// Reading and writing skin streams: writer rules, the format's edge cases, tolerance of values we
// do not use, and refusal of values of the wrong type.
#include "skin/skinformat.h"
#include "streambuilder.h"

#include "text/gbk.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

using test::Stream;

// The default author of a new life skin, as it appears in the smallest written file.
const std::string kAnonymousUtf8 = "\xE5\x8C\xBF\xE5\x90\x8D"; // 匿名

// Gives every element of a skin a value unlike its value at creation and unlike its neighbours.
struct Scrambler {
    // n advances after each value, so no two neighbouring elements get the same value.
    int n = 1;
    void operator()(SkinField, int& v) {
        // Signs alternate, and every third value is scaled by 40 to pass the 16-bit range. For
        // example, n=1 gives 997, n=2 gives -1994, and n=3 gives 2991 × 40 = 119640.
        v = n * 997 * (n % 2 ? 1 : -1) * (n % 3 ? 1 : 40);
        ++n;
    }
    void operator()(SkinField, bool& v) { v = n++ % 2 == 0; }
    // The font is set only when n is odd after the place, so some labels keep the parent font and
    // both states round-trip.
    void operator()(SkinField, SkinLabel& v) {
        place(v);
        if (n % 2) {
            SkinFont f;
            f.charset = n % 4 ? kGb2312Charset : 99;
            f.color = n % 3 ? rgbColor(255, 0, 0) : rgbColor(1, 2, n % 256);
            f.height = -n;
            f.name = n % 4 ? "微软雅黑" : "Tahoma";
            f.style = static_cast<unsigned>(n % 16);
            v.setFont(f);
        }
    }
    // Two in three images get a picture, alternating bitmap and JPEG class names, with n × 7 bytes
    // of data.
    void operator()(SkinField, SkinImage& v) {
        place(v);
        if (n % 3)
            v.picture = {n % 2 ? "TBitmap" : "TJPEGImage", std::string(static_cast<std::size_t>(n * 7), 'x')};
    }
    void operator()(SkinField, SkinShape& v) {
        place(v);
        v.brushColor = n % 2 ? kColorHighlight : 0x123456;
    }
    void operator()(SkinField, SkinProgressBar& v) {
        place(v);
        v.barColor = n % 2 ? rgbColor(0, 255, 0) : -5;
    }
    void operator()(SkinField, SkinAuthor<std::string> a) { a.text = "作者 " + std::to_string(n++); }
    // The height of 40000 + n needs a 32-bit tag, and the negative top needs a signed one.
    void place(SkinPlace& p) {
        p = {n, -n, 300 * n, 40000 + n};
        ++n;
    }
};

// describe hands every field to the scrambler. The skin is written and read back, then must
// compare equal and write the same bytes again, so reading keeps all that writing emits.
template <class Kind> void expectRoundTrip() {
    Kind skin;
    Scrambler scrambler;
    Kind::describe(skin, scrambler);
    std::string bytes = writeSkin(skin);
    Kind back = readSkin<Kind>(bytes);
    EXPECT_TRUE(back == skin) << Kind::kClassName;
    EXPECT_EQ(writeSkin(back), bytes) << Kind::kClassName;
}

TEST(SkinFormat, EveryKindReadsBackWhatWasWritten) {
    expectRoundTrip<tqsclock>();
    expectRoundTrip<tqswea>();
    expectRoundTrip<tqsmon>();
    expectRoundTrip<tqscpu>();
    expectRoundTrip<tqsram>();
    expectRoundTrip<tqsdir>();
    expectRoundTrip<tqscall>();
    expectRoundTrip<tqsinfo>();
    expectRoundTrip<tqsnote>();
    expectRoundTrip<tqslife>();
    expectRoundTrip<tqspaper>();
    expectRoundTrip<tqsicon>();
}

// Each integer is written with the smallest tag that holds it: 200 needs 16 bits, while 78 fits in
// 8.
TEST(SkinFormat, SmallestLifeFileByteForByte) {
    std::string expected = Stream::root("tqslife")
                               .placed("TLabel", 0, 0, 65, 17)
                               .end()
                               .end()
                               .placed("TImage", 0, 0, 105, 105)
                               .end()
                               .end()
                               .int16(200)
                               .int8(78)
                               .utf8(kAnonymousUtf8)
                               .end()
                               .end()
                               .bytes();
    EXPECT_EQ(writeSkin(tqslife{}), expected);
}

TEST(SkinFormat, IntegerTagFollowsTheValue) {
    // The clock's first element is its first integer: right after "TPF0", the class, the name and "qs".
    const std::size_t at = 4 + 9 + 1 + 3;
    struct Case {
        int value;
        int tag;
    };
    // Each value sits on a boundary. Tag 2 holds -128..127, tag 3 holds -32768..32767, and tag 4
    // holds the rest of the 32-bit range down to INT32_MIN.
    for (Case c : {Case{127, 2},
                   {128, 3},
                   {-128, 2},
                   {-129, 3},
                   {32767, 3},
                   {32768, 4},
                   {-32768, 3},
                   {-32769, 4},
                   {INT32_MIN, 4}}) {
        tqsclock clock;
        clock.centerX = c.value;
        std::string bytes = writeSkin(clock);
        EXPECT_EQ(bytes[at], c.tag) << c.value;
        EXPECT_EQ(readSkin<tqsclock>(bytes).centerX, c.value);
    }
}

// A life stream with the default label and image and two integers, followed by whatever author
// value the caller writes.
std::string lifeWithAuthor(void (*author)(Stream&)) {
    Stream s =
        Stream::root("tqslife").placed("TLabel").end().end().placed("TImage").end().end().int8(1).int8(2);
    author(s);
    return s.end().end().bytes();
}

// Twelve characters take two GBK bytes each, 24 in all. Twenty bytes keep ten characters.
TEST(SkinFormat, AuthorIsCutTo20GbkBytesWithoutSplittingACharacter) {
    const std::string twelve = "一二三四五六七八九十甲乙";
    std::string bytes = Stream::root("tqslife")
                            .placed("TLabel")
                            .end()
                            .end()
                            .placed("TImage")
                            .end()
                            .end()
                            .int8(1)
                            .int8(2)
                            .utf8(twelve)
                            .end()
                            .end()
                            .bytes();
    EXPECT_EQ(readSkin<tqslife>(bytes).author, "一二三四五六七八九十");
    // With a one-byte "a", nine characters make 19 bytes, and a tenth would make 21, so it is
    // dropped whole.
    EXPECT_EQ(cutAuthor("a" + twelve), "a一二三四五六七八九");

    tqslife life;
    life.author = twelve;
    // The limit holds on writing as well as on reading.
    EXPECT_EQ(readSkin<tqslife>(writeSkin(life)).author, "一二三四五六七八九十");
}

// The same author under every text tag: UTF-8, short GBK, long GBK (tag 12 with a 32-bit length),
// and wide (tag 18 with a count of UTF-16 units).
TEST(SkinFormat, AuthorInEveryTextTagReadsTheSame) {
    std::string gbk = utf8ToGbk("张三");
    auto read = [](std::string bytes) { return readSkin<tqslife>(bytes).author; };
    EXPECT_EQ(read(lifeWithAuthor([](Stream& s) { s.utf8("张三"); })), "张三");
    EXPECT_EQ(read(lifeWithAuthor([](Stream& s) { s.gbk(utf8ToGbk("张三")); })), "张三");
    EXPECT_EQ(read(lifeWithAuthor([](Stream& s) { s.byte(12).u32(4).raw(utf8ToGbk("张三")); })), "张三");
    // 张 U+5F20, 三 U+4E09 as UTF-16LE.
    EXPECT_EQ(read(lifeWithAuthor([](Stream& s) { s.byte(18).u32(2).raw("\x20\x5F\x09\x4E"); })), "张三");
}

// 9 is the length of "Font.Name", so at lands on the tag of its value.
TEST(SkinFormat, TextTagFollowsTheText) {
    auto nameTag = [](const std::string& name) {
        tqslife life;
        SkinFont f;
        f.name = name;
        life.content.setFont(f);
        std::string bytes = writeSkin(life);
        std::size_t at = bytes.find("Font.Name") + 9;
        EXPECT_EQ(readSkin<tqslife>(bytes).content.font.name, name);
        return static_cast<int>(bytes[at]);
    };
    // Tag 6 is a short string of at most 255 bytes. 300 bytes need the long-string tag 12, and
    // non-ASCII text is written as UTF-8, tag 20.
    EXPECT_EQ(nameTag("Tahoma"), 6);
    EXPECT_EQ(nameTag(std::string(300, 'a')), 12);
    EXPECT_EQ(nameTag("宋体"), 20);
}

// clRed is 255, red in the low byte. A colour given as an integer still gets its identifier when
// written back.
TEST(SkinFormat, ColourByIdentifierOrIntegerIsTheSame) {
    auto labelWithColor = [](void (*color)(Stream&)) {
        Stream s = Stream::root("tqslife").placed("TLabel").prop("Font.Color");
        color(s);
        s.end().end().placed("TImage").end().end().int8(1).int8(2).utf8("x").end().end();
        return readSkin<tqslife>(s.bytes()).content;
    };
    SkinLabel byIdent = labelWithColor([](Stream& s) { s.ident("clRed"); });
    SkinLabel byInteger = labelWithColor([](Stream& s) { s.int16(255); });
    EXPECT_EQ(byIdent.font.color, 255);
    EXPECT_EQ(byInteger.font.color, 255);
    EXPECT_TRUE(byInteger.ownFont);
    // Written back with its identifier, and a colour without one as an integer.
    tqslife life;
    life.content = byInteger;
    // Tag 7 is an identifier, followed by its length of 5 and "clRed".
    EXPECT_NE(writeSkin(life).find("\x07\x05"
                                   "clRed"),
              std::string::npos);
    EXPECT_EQ(colorToIdent(0x123456), std::nullopt);
    // Identifier lookup ignores case, and clMenuBar is system colour 30.
    EXPECT_EQ(identToColor("clhighlight"), kColorHighlight);
    EXPECT_EQ(identToColor("clMenuBar"), systemColor(30));
    EXPECT_EQ(identToCharset("GB2312_CHARSET"), 134);
}

// An image without picture data writes no Picture.Data property at all.
TEST(SkinFormat, ImageWithoutPictureDataHasNoPicture) {
    tqsicon icon = readSkin<tqsicon>(writeSkin(tqsicon{}));
    EXPECT_TRUE(icon.background.picture.empty());
    EXPECT_EQ(writeSkin(tqsicon{}).find("Picture.Data"), std::string::npos);
}

// The layout is judged by the type the caller asks for, not by the class name in the stream. A
// note reads as an info skin, while every other kind fails as a clock.
TEST(SkinFormat, KindComesFromTheCaller) {
    std::string note = writeSkin(tqsnote{});
    EXPECT_NO_THROW(readSkin<tqsinfo>(note));
    const std::string others[] = {
        writeSkin(tqswea{}),  writeSkin(tqsmon{}),   writeSkin(tqscpu{}),  writeSkin(tqsram{}),
        writeSkin(tqsdir{}),  writeSkin(tqscall{}),  writeSkin(tqsinfo{}), note,
        writeSkin(tqslife{}), writeSkin(tqspaper{}), writeSkin(tqsicon{})};
    for (const std::string& other : others) {
        try {
            readSkin<tqsclock>(other);
            ADD_FAILURE() << "read as a clock";
        } catch (const SkinError& e) {
            EXPECT_STREQ(e.what(), "Invalid property value");
        }
    }
}

// The first element of a life skin is a label; each stream puts something else there.
TEST(SkinFormat, ValueOfTheWrongTypeIsAnInvalidPropertyValue) {
    struct Case {
        const char* what;
        Stream stream;
    };
    auto life = [] { return Stream::root("tqslife"); };
    auto afterLabel = [&] { return life().placed("TLabel").end().end(); };
    auto afterImage = [&] { return afterLabel().placed("TImage").end().end(); };
    // Property names match without regard to case ("left"). Tag 19 is a 64-bit integer, and tag 5
    // a 10-byte float.
    Case cases[] = {
        {"integer where a label is due", life().int8(5)},
        {"image where a label is due", life().placed("TImage").end().end()},
        {"string for Left", life().object("TLabel").prop("Left").gbk("1")},
        {"64-bit integer for Left", life().object("TLabel").prop("left").byte(19).u32(1).u32(0)},
        {"unknown colour", life().object("TLabel").prop("Font.Color").ident("clPink")},
        {"unknown charset", life().object("TLabel").prop("Font.Charset").ident("KLINGON_CHARSET")},
        {"unknown style", life().object("TLabel").prop("Font.Style").byte(11).str("fsBlink").end()},
        {"pitch as integer", life().object("TLabel").prop("Font.Pitch").int8(1)},
        {"name as integer", life().object("TLabel").prop("Font.Name").int8(1)},
        {"picture as string", afterLabel().object("TImage").prop("Picture.Data").gbk("BM")},
        {"float where an integer is due", afterImage().byte(5).raw(std::string(10, '\0'))},
        {"author as integer", afterImage().int16(200).int8(78).int8(1)},
    };
    for (Case& c : cases) {
        // Closes the label or image record and the root, so only the wrong value itself can fail
        // the read.
        c.stream.end().end();
        try {
            readSkin<tqslife>(c.stream.bytes());
            ADD_FAILURE() << c.what << ": read without error";
        } catch (const SkinError& e) {
            EXPECT_STREQ(e.what(), "Invalid property value") << c.what;
        }
    }
    // A weather skin whose 21 labels and image are all fine, followed by an integer where a
    // boolean is due.
    std::string weather = Stream::root("tqswea").bytes();
    for (int i = 0; i < 21; ++i) weather += Stream().placed("TLabel").end().end().bytes();
    weather += Stream().placed("TImage").end().end().int8(1).bytes();
    EXPECT_THROW(readSkin<tqswea>(weather), SkinError) << "integer where a boolean is due";
}

// Every tag from 1 to 21 appears under an unused name, including nested lists (1), sets (11) and
// collections (14). They are skipped by reading past their value, never by judging it.
TEST(SkinFormat, PropertiesNotUsedAreSkippedWhateverTheirTag) {
    Stream s = Stream::root("tqslife");
    // Flag byte 0xF2, then its child position as an 8-bit integer.
    s.byte(0xF2).int8(3); // prefix: inherited, with a child position
    s.placed("TLabel", 7, 8, 9, 10)
        .prop("Caption")
        .gbk("hello")
        .prop("Transparent")
        .byte(9)
        .prop("Ratio")
        .byte(5)
        .raw(std::string(10, '\1'))
        .prop("Items")
        .byte(1)
        .int8(1)
        .gbk("a")
        .byte(1)
        .byte(9)
        .end()
        .end()
        .prop("Anchors")
        .byte(11)
        .str("akLeft")
        .str("akTop")
        .end()
        .prop("Lines")
        .byte(12)
        .u32(3)
        .raw("abc")
        .prop("Nothing")
        .byte(13)
        .prop("Columns")
        .byte(14)
        .int8(0)
        .byte(1)
        .prop("Width")
        .int8(5)
        .end()
        .byte(1)
        .end()
        .end()
        .prop("Single")
        .byte(15)
        .u32(0)
        .prop("Money")
        .byte(16)
        .u32(0)
        .u32(0)
        .prop("When")
        .byte(17)
        .u32(0)
        .u32(0)
        .prop("Wide")
        .byte(18)
        .u32(2)
        .raw(std::string_view("a\0b\0", 4))
        .prop("Big")
        .byte(19)
        .u32(0)
        .u32(0)
        .prop("Utf8")
        .utf8("ü")
        .prop("Double")
        .byte(21)
        .u32(0)
        .u32(0)
        .prop("Stamp")
        .byte(10)
        .u32(2)
        .raw("zz")
        .prop("BarColor")
        .ident("clPink") // not a property of a label: skipped, not judged
        .prop("FONT.HEIGHT")
        .int8(-20)
        .end()
        .object("TChild")
        .end()
        .end() // a child record
        .end();
    s.placed("TImage").end().end().int8(1).int8(2).utf8("x").end();
    s.object("TStray").prop("Tag").int8(1).end().end(); // a child of the root
    s.end();
    // Name matching ignores case, so FONT.HEIGHT sets the height and makes the font the label's
    // own. The child record and the stray child of the root are skipped whole.
    tqslife life = readSkin<tqslife>(s.bytes());
    EXPECT_EQ(life.content.left, 7);
    EXPECT_EQ(life.content.height, 10);
    EXPECT_EQ(life.content.font.height, -20);
    EXPECT_TRUE(life.content.ownFont);
    // contentWidth is the first integer after the image.
    EXPECT_EQ(life.contentWidth, 1);
}

TEST(SkinFormat, PlaceAndFontAreWrittenBackAsRead) {
    tqsclock clock;
    clock.hand1Swatch.left = 3;
    clock.hand1Swatch.height = 1000;
    clock.background.picture = {"TJPEGImage", "\xFF\xD8"};
    std::string bytes = writeSkin(clock);
    tqsclock back = readSkin<tqsclock>(bytes);
    EXPECT_EQ(back.hand1Swatch.left, 3);
    EXPECT_EQ(back.hand1Swatch.height, 1000);
    // The JPEG class name and its data come back unchanged.
    EXPECT_EQ(back.background.picture, clock.background.picture);
    // Absent place values take those of the place at creation: the frames are 120 × 90.
    Stream paper = Stream::root("tqspaper").placed("TImage").end().end().object("TImage").end().end();
    for (int i = 0; i < 7; ++i) paper.placed("TImage").end().end();
    paper.utf8("x").end().end();
    tqspaper p = readSkin<tqspaper>(paper.bytes());
    EXPECT_EQ(p.nextFrame.width, 120);
    EXPECT_EQ(p.nextFrame.height, 90);
    // A pitch alone makes the font the label's own, so the whole font is written.
    Stream pitch = Stream::root("tqslife").placed("TLabel").prop("Font.Pitch").ident("fpFixed").end().end();
    pitch.placed("TImage").end().end().int8(1).int8(2).utf8("x").end().end();
    std::string rewritten = writeSkin(readSkin<tqslife>(pitch.bytes()));
    EXPECT_NE(rewritten.find("Font.Charset"), std::string::npos);
    // Once the font is the label's own, charset and ParentFont are written along with the pitch.
    EXPECT_NE(rewritten.find("ParentFont"), std::string::npos);
}

TEST(SkinFormat, WrongSignatureIsAnInvalidStreamFormat) {
    // An empty stream, a cut signature, the wrong version digit, and a PNG header all fail as a
    // format error.
    for (std::string bytes :
         {std::string(), std::string("TPF"), std::string("TPF1\x07tqslife"), std::string("\x89PNG\r\n")}) {
        try {
            readSkin<tqslife>(bytes);
            ADD_FAILURE();
        } catch (const SkinError& e) {
            EXPECT_STREQ(e.what(), "Invalid stream format");
        }
    }
}

TEST(SkinFormat, FileCutAnywhereFailsCleanly) {
    tqslife life;
    SkinFont f;
    f.name = "宋体";
    f.style = fsBold | fsItalic;
    life.content.setFont(f);
    life.background.picture = {"TBitmap", "BM123"};
    const std::string full = writeSkin(life);
    // Every shorter prefix must fail. The first 4 bytes fail as a wrong signature, and any later
    // cut fails as a read error.
    for (std::size_t n = 0; n < full.size(); ++n) {
        try {
            readSkin<tqslife>(std::string_view(full).substr(0, n));
            ADD_FAILURE() << "read a file cut at " << n;
        } catch (const SkinError& e) {
            EXPECT_STREQ(e.what(), n < 4 ? "Invalid stream format" : "Stream read error") << n;
        }
    }
}

TEST(SkinFormat, AbsurdSizesAndNestingAreRefused) {
    auto fails = [](const Stream& s) {
        try {
            readSkin<tqslife>(s.bytes());
            return false;
        } catch (const SkinError&) {
            return true;
        }
    };
    // A UTF-8 length of 0xFFFFFFFF, and a wide string of 0x80000001 units whose byte count
    // overflows 32 bits.
    EXPECT_TRUE(fails(Stream::root("tqslife").object("TLabel").prop("Caption").byte(20).u32(0xFFFFFFFF)));
    EXPECT_TRUE(fails(Stream::root("tqslife").object("TLabel").prop("Caption").byte(18).u32(0x80000001)));
    // A bitmap declaring almost 4 GiB of data after its class name.
    EXPECT_TRUE(fails(Stream::root("tqslife")
                          .placed("TLabel")
                          .end()
                          .end()
                          .object("TImage")
                          .prop("Picture.Data")
                          .byte(10)
                          .u32(12)
                          .str("TBitmap")
                          .u32(0xFFFFFFF0)));
    Stream deep = Stream::root("tqslife").object("TLabel").prop("Deep");
    // A run of 100000 list openings, tag 1, and below it 100000 sibling child records: both must
    // fail with SkinError.
    for (int i = 0; i < 100000; ++i) deep.byte(1);
    EXPECT_TRUE(fails(deep));
    Stream children = Stream::root("tqslife").placed("TLabel").end();
    for (int i = 0; i < 100000; ++i) children.object("T").end();
    EXPECT_TRUE(fails(children));
}

TEST(SkinFormat, FailedReadLeavesTheSkinAsItWas) {
    tqslife life;
    life.contentWidth = 5;
    std::string bytes = writeSkin(tqslife{});
    // Reading into an existing skin: a failed read must not touch it, so contentWidth keeps its 5.
    EXPECT_THROW(readSkin(std::string_view(bytes).substr(0, bytes.size() - 3), life), SkinError);
    EXPECT_EQ(life.contentWidth, 5);
}

TEST(SkinFormat, KindsByExtensionAndAtCreation) {
    // Extensions are matched without regard to case and with a leading dot. A picture extension is
    // no skin kind.
    EXPECT_EQ(skinKindFromPath("皮肤/Fall in love.qsicon"), SkinKind::icon);
    EXPECT_EQ(skinKindFromExtension(".QSCLOCK"), SkinKind::clock);
    EXPECT_EQ(skinKindFromExtension("bmp"), std::nullopt);
    for (int k = 0; k < kSkinKindCount; ++k) {
        auto kind = static_cast<SkinKind>(k);
        AnySkin skin = createSkin(kind);
        EXPECT_EQ(kindOf(skin), kind);
        EXPECT_EQ(skinKindFromExtension(skinKindInfo(kind).extension), kind);
        EXPECT_EQ(readAnySkin(kind, writeAnySkin(skin)), skin);
    }
    tqswea wea;
    // A new weather skin starts with bigPicture[4] set and the author 匿名.
    EXPECT_EQ(wea.bigPicture[4], true);
    EXPECT_EQ(wea.author, "匿名");
}

} // namespace
} // namespace tlv
