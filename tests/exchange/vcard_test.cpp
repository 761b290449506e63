/*
 * Feeds hand-written vCard text to parseVCards and contactFromCard. It checks how version 2.1, 3.0
 * and 4.0 properties map onto contact fields, and which properties are listed as unkept. It also
 * checks that a broken card is reported with its line while the cards around it survive, and that
 * some whole files are refused with VCardFileError. The last test folds a long line and joins it
 * back, and round-trips text escaping.
 */
#include "exchange/contactcards.h"
#include "exchange/vcard.h"
#include "text/gbk.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// The card's contact, failing the test when it is none.
CardContact contactOf(const std::string& file) {
    const VCardParse parse = parseVCards(file);
    // gtest streams the message only when the check fails, so front() is reached only when
    // problems is non-empty.
    EXPECT_TRUE(parse.problems.empty()) << parse.problems.front().reason;
    EXPECT_EQ(parse.cards.size(), 1u);
    std::string reason;
    const std::optional<CardContact> contact = contactFromCard(parse.cards.at(0), reason);
    EXPECT_TRUE(contact) << reason;
    // An empty CardContact on failure lets the caller's field checks fail instead of the test
    // crashing.
    return contact.value_or(CardContact{});
}

} // namespace

TEST(VCardTest, APhonesVersion21CardWithQuotedPrintableSoftBreaksAndAPhoto) {
    // The ADR value continues after a quoted-printable soft break "=" at the line end, giving
    // street "长安街1号". 100000 is the sixth component, the postal code. The base64 PHOTO runs on to
    // the blank line. PHOTO is not listed as unkept, but NOTE is; with no CATEGORIES the group is
    // kImportedGroup.
    const CardContact c =
        contactOf("BEGIN:VCARD\r\n"
                  "VERSION:2.1\r\n"
                  "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=E5=BC=A0;=E4=B8=89;;;\r\n"
                  "TEL;CELL:138 0013 8000\r\n"
                  "TEL;HOME;VOICE:010-1234\r\n"
                  "TEL;WORK;FAX:010-9999\r\n"
                  "ADR;HOME;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:;;=E9=95=BF=E5=AE=89=E8=A1=97=\r\n"
                  "1=E5=8F=B7;;;100000;\r\n"
                  "PHOTO;ENCODING=BASE64;JPEG:/9j/4AAQSkZJRgABAQ\r\n"
                  "AAAQABAAD\r\n"
                  "\r\n"
                  "NOTE;ENCODING=QUOTED-PRINTABLE:line=0D=0Atwo\r\n"
                  "BDAY:1990-05-03\r\n"
                  "END:VCARD\r\n");
    EXPECT_EQ(c.contact.name, "张三");
    EXPECT_EQ(c.contact.mobilephone, "138 0013 8000");
    EXPECT_EQ(c.contact.homephone, "010-1234");
    EXPECT_EQ(c.contact.comfax, "010-9999");
    EXPECT_EQ(c.contact.homeadd, "长安街1号");
    EXPECT_EQ(c.contact.zipcode, "100000");
    // "05" and "03" lose their leading zeros.
    EXPECT_EQ(c.contact.birthyear + "." + c.contact.birthmon + "." + c.contact.birthday, "1990.5.3");
    EXPECT_EQ(c.group, kImportedGroup);
    EXPECT_EQ(c.unkept, std::vector<std::string>{"NOTE"});
}

TEST(VCardTest, GbkValuesWithAndWithoutACharset) {
    const std::string name = utf8ToGbk("李四");
    const std::string company = utf8ToGbk("北京公司");
    std::string qp;
    // Encodes each GBK byte as an uppercase "=XX" quoted-printable escape.
    for (unsigned char b : company) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "=%02X", b);
        qp += hex;
    }
    // The name is raw GBK with no CHARSET, and the company is GBK behind a declared charset and
    // quoted-printable; both come back as UTF-8.
    const CardContact c = contactOf("BEGIN:VCARD\nVERSION:2.1\nFN:" + name +
                                    "\nORG;CHARSET=GBK;ENCODING=QUOTED-PRINTABLE:" + qp + "\nEND:VCARD\n");
    EXPECT_EQ(c.contact.name, "李四");
    EXPECT_EQ(c.contact.comname, "北京公司");
}

TEST(VCardTest, Version30FoldingEscapesGroupsTypesAndAYearlessBirthday) {
    // The continuation line starts with two spaces: one is the fold marker and is dropped, giving
    // "Anne Smith". The "item1." group prefix is ignored, ORG's components are joined with a
    // space, and only the first category is used, its escaped comma restored. The first (home)
    // EMAIL is kept and the work one reported, so "EMAIL" appears once.
    const CardContact c = contactOf("BEGIN:VCARD\r\nVERSION:3.0\r\n"
                                    "FN:Anne\r\n  Smith\\, Jr.\r\n"
                                    "item1.TEL;type=CELL;type=VOICE;type=pref:+86 138\r\n"
                                    "EMAIL;TYPE=INTERNET,HOME:anne@example.org\r\n"
                                    "EMAIL;TYPE=INTERNET,WORK:a.smith@example.com\r\n"
                                    "ORG:Acme;Sales\r\n"
                                    "TITLE:Manager\r\n"
                                    "URL:https://anne.example.org\r\n"
                                    "X-QQ:10001\r\n"
                                    "BDAY:--0503\r\n"
                                    "CATEGORIES:Friends\\, old,Work\r\n"
                                    "END:VCARD\r\n");
    EXPECT_EQ(c.contact.name, "Anne Smith, Jr.");
    EXPECT_EQ(c.contact.mobilephone, "+86 138");
    EXPECT_EQ(c.contact.email, "anne@example.org");
    EXPECT_EQ(c.contact.comname, "Acme Sales");
    EXPECT_EQ(c.contact.jobsite, "Manager");
    EXPECT_EQ(c.contact.homepage, "https://anne.example.org");
    EXPECT_EQ(c.contact.qq, "10001");
    // A yearless "--0503" leaves the year empty but keeps month and day.
    EXPECT_EQ(c.contact.birthyear, "");
    EXPECT_EQ(c.contact.birthmon, "5");
    EXPECT_EQ(c.contact.birthday, "3");
    EXPECT_EQ(c.group, "Friends, old");
    EXPECT_EQ(c.unkept, std::vector<std::string>{"EMAIL"});
}

TEST(VCardTest, Version40UrisGenderAndNameFromN) {
    // N is family;given, so the name comes out given first as "Kim Lee". The tel: URI prefix is
    // stripped, and IMPP values are routed by their qq: and msnim: schemes. "--0229" keeps the
    // leap day without a year.
    const CardContact c = contactOf("BEGIN:VCARD\nVERSION:4.0\nN:Lee;Kim;;;\nGENDER:F\n"
                                    "TEL;VALUE=uri;TYPE=\"cell,voice\":tel:+1-555-0100\n"
                                    "IMPP:qq:4242\nIMPP:msnim:kim@example.net\nBDAY:--0229\nEND:VCARD\n");
    EXPECT_EQ(c.contact.name, "Kim Lee");
    EXPECT_EQ(c.contact.sex, "女");
    EXPECT_EQ(c.contact.mobilephone, "+1-555-0100");
    EXPECT_EQ(c.contact.qq, "4242");
    EXPECT_EQ(c.contact.msn, "kim@example.net");
    EXPECT_EQ(c.contact.birthmon + "." + c.contact.birthday, "2.29");
}

TEST(VCardTest, ABadCardIsReportedWithItsLineAndTheOthersStay) {
    struct Case {
        const char* name;
        std::string file;
        int line;
        const char* reason;
    };
    // Each file has three cards with the middle one broken. The reported lines are 8 for the line
    // "broken", 7 for the bad FN, and 5, the BEGIN, for the card that meets another BEGIN before
    // its END.
    const Case cases[] = {
        {"no colon",
         "BEGIN:VCARD\nVERSION:3.0\nFN:A\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\nFN:B\nbroken\nEND:VCARD\n"
         "BEGIN:VCARD\nVERSION:3.0\nFN:C\nEND:VCARD\n",
         8, "not a vCard line"},
        {"bad quoted-printable",
         "BEGIN:VCARD\nVERSION:2.1\nFN:A\nEND:VCARD\nBEGIN:VCARD\nVERSION:2.1\n"
         "FN;ENCODING=QUOTED-PRINTABLE:=ZZ\nEND:VCARD\nBEGIN:VCARD\nVERSION:2.1\nFN:C\nEND:VCARD\n",
         7, "bad quoted-printable"},
        {"no end",
         "BEGIN:VCARD\nVERSION:3.0\nFN:A\nEND:VCARD\nBEGIN:VCARD\nVERSION:3.0\nFN:B\n"
         "BEGIN:VCARD\nVERSION:3.0\nFN:C\nEND:VCARD\n",
         5, "no END:VCARD"},
        {"unknown version",
         "BEGIN:VCARD\nVERSION:3.0\nFN:A\nEND:VCARD\nBEGIN:VCARD\nVERSION:9.9\nFN:B\nEND:VCARD\n"
         "BEGIN:VCARD\nVERSION:3.0\nFN:C\nEND:VCARD\n",
         5, "unsupported vCard version"},
    };
    for (const Case& c : cases) {
        const VCardParse parse = parseVCards(c.file);
        ASSERT_EQ(parse.problems.size(), 1u) << c.name;
        EXPECT_EQ(parse.problems[0].line, c.line) << c.name;
        EXPECT_NE(parse.problems[0].reason.find(c.reason), std::string::npos)
            << c.name << ": " << parse.problems[0].reason;
        // The broken card alone is dropped: A and C both remain, in file order.
        ASSERT_EQ(parse.cards.size(), 2u) << c.name;
        EXPECT_EQ(parse.cards[0].first("FN")->value, "A") << c.name;
        EXPECT_EQ(parse.cards[1].first("FN")->value, "C") << c.name;
    }
}

TEST(VCardTest, AFileWithoutCardsOrTooLargeIsRefusedWhole) {
    EXPECT_THROW(parseVCards("name,phone\nann,123\n"), VCardFileError);
    EXPECT_THROW(parseVCards(""), VCardFileError);
    // One byte past kMaxVCardFileBytes is enough to refuse the file whole.
    EXPECT_THROW(parseVCards(std::string(kMaxVCardFileBytes + 1, 'x')), VCardFileError);
}

TEST(VCardTest, LongLinesFoldWithoutSplittingACharacter) {
    // 5 + 40 ASCII bytes plus 20 CJK characters of 3 bytes each in UTF-8 make 105 bytes, so the
    // result needs at least two physical lines.
    const std::string line = "NOTE:" + std::string(40, 'a') + "一二三四五六七八九十一二三四五六七八九十";
    const std::string folded = foldContentLine(line);
    std::size_t start = 0;
    std::string joined;
    while (start < folded.size()) {
        const std::size_t end = folded.find("\r\n", start);
        const std::string physical = folded.substr(start, end - start);
        EXPECT_LE(physical.size(), 75u);
        // Continuation lines begin with one space of folding, dropped when joining; the loop
        // expects every physical line to end in CRLF.
        joined += start == 0 ? physical : physical.substr(1);
        start = end + 2;
    }
    EXPECT_EQ(joined, line);
    // Comma, semicolon, backslash and newline all survive escaping and unescaping unchanged.
    EXPECT_EQ(unescapeVCardText(escapeVCardText("a,b;c\\d\ne")), "a,b;c\\d\ne");
}
