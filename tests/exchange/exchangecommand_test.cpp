/*
 * Runs the import, contact-export and calendar-export commands against a temporary program folder
 * holding one user, "ann", and captures each run's exit code and its two output streams. Import
 * prints its counts and one note per line on the output stream. In the cases shown, argument
 * errors exit with 2 and unreadable or rejected files with 1. After every bad input the contact
 * book stays empty and no calendar file appears. The exports' files are checked by searching for
 * whole CRLF-ended lines.
 */
#include "core/database.h"
#include "core/users.h"
#include "exchange/exchangecommand.h"
#include "organizer/contacts.h"
#include "support/program_folder.h"
#include "text/listfile.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace tlv;

namespace {

class ExchangeCommandTest : public ::testing::Test {
protected:
    struct Result {
        int code;
        std::string out, err;
    };
    enum class Command { import, exportContacts, exportCalendar };

    // The calendar command takes folder.app() in both of its first two arguments. The string_views
    // in args point into strings the caller owns, which must outlive the call.
    Result run(Command command, std::vector<std::string_view> args) {
        std::ostringstream out, err;
        int code = 0;
        if (command == Command::import) code = runImportContactsCommand(folder.app(), args, out, err);
        if (command == Command::exportContacts) code = runExportContactsCommand(folder.app(), args, out, err);
        if (command == Command::exportCalendar)
            code = runExportCalendarCommand(folder.app(), folder.app(), args, out, err);
        return {code, out.str(), err.str()};
    }
    // Writes the bytes under the folder root and returns the full path for use as a command
    // argument.
    std::string file(const char* name, const std::string& bytes) {
        const std::string path = (folder.root() / name).string();
        writeFileAtomically(path, bytes);
        return path;
    }
    std::size_t contactCount() { return ContactBook(folder.db(), ann).contacts().size(); }

    test::TempProgramFolder folder;
    // Declared after folder, so the folder's database exists by the time this initialiser creates
    // the user.
    int ann = CreateUser(folder.db(), folder.app(), "ann", std::nullopt, {2008, 1, 1});
};

} // namespace

TEST_F(ExchangeCommandTest, ImportPrintsWhatItReadAddedAndSkipped) {
    const std::string cards = file("in.vcf", "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:甲\r\nNOTE:hi\r\nEND:VCARD\r\n"
                                             "BEGIN:VCARD\r\nVERSION:3.0\r\nEND:VCARD\r\n");
    const Result r = run(Command::import, {cards});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.out, "read 2 cards, added 1, skipped 1\n"
                     "line 6: skipped: the card has no name (FN or N)\n"
                     "line 1: 甲: no place for NOTE\n");
    EXPECT_EQ(contactCount(), 1u);
}

TEST_F(ExchangeCommandTest, BadInputChangesNothing) {
    struct Case {
        const char* name;
        Command command;
        std::vector<std::string> args;
        int code;
        const char* message;
    };
    const std::string notCards = file("notes.txt", "name,phone\nann,123\n");
    // One byte over 16 MiB (16 << 20 = 16777216), filled with 'x', so only its size can cause the
    // refusal.
    const std::string tooLarge = file("big.vcf", std::string((16u << 20) + 1, 'x'));
    const std::string out = (folder.root() / "out.ics").string();
    // Argument mistakes expect code 2 and file problems code 1. The last case's empty message
    // matches any error text, since find("") returns 0.
    const Case cases[] = {
        {"no file", Command::import, {}, 2, "needs a file name"},
        {"stray word", Command::import, {notCards, "--force"}, 2, "unexpected argument: --force"},
        {"unknown user", Command::import, {notCards, "--user", "bob"}, 2, "no user named bob"},
        {"missing file", Command::import, {(folder.root() / "nothing.vcf").string()}, 1, "nothing.vcf"},
        {"a folder", Command::import, {folder.root().string()}, 1, "无法读取文件"},
        {"not vCard", Command::import, {notCards}, 1, "not a vCard file"},
        {"too large", Command::import, {tooLarge}, 1, "文件太大"},
        {"years zero", Command::exportCalendar, {out, "--years", "0"}, 2, "--years needs a number"},
        {"years word", Command::exportCalendar, {out, "--years", "ten"}, 2, "--years needs a number"},
        {"years missing", Command::exportCalendar, {out, "--years"}, 2, "unexpected argument"},
        {"export into a missing folder",
         Command::exportContacts,
         {(folder.root() / "no/such.vcf").string()},
         1,
         ""},
    };
    for (const Case& c : cases) {
        // Views into c.args, which stays alive for the whole iteration.
        const std::vector<std::string_view> args(c.args.begin(), c.args.end());
        const Result r = run(c.command, args);
        EXPECT_EQ(r.code, c.code) << c.name << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << ": " << r.err;
        // Every case, including the rejected ones, must leave ann with no contacts and no groups.
        EXPECT_EQ(contactCount(), 0u) << c.name;
        EXPECT_TRUE(ContactBook(folder.db(), ann).groups().empty()) << c.name;
    }
    // No calendar case created the file, including the two whose arguments were rejected.
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(ExchangeCommandTest, ExportsWriteTheirFiles) {
    ContactBook book(folder.db(), ann);
    book.addGroup("朋友");
    Contact c;
    c.name = "甲";
    c.birthyear = "1990", c.birthmon = "5", c.birthday = "3";
    // The contact gets a full birthday so the calendar export has a birthday entry to write.
    book.addContact(book.group("朋友")->id, c);
    const std::string vcf = (folder.root() / "out.vcf").string();
    const std::string ics = (folder.root() / "out.ics").string();
    EXPECT_EQ(run(Command::exportContacts, {vcf, "--user", "ann"}).code, 0);
    // Two years of calendar and no --user; the birthday entry's summary is built from the
    // contact's name.
    EXPECT_EQ(run(Command::exportCalendar, {ics, "--years", "2"}).code, 0);
    const std::string cards = readFileBytes(vcf);
    EXPECT_NE(cards.find("FN:甲\r\n"), std::string::npos);
    EXPECT_NE(cards.find("CATEGORIES:朋友\r\n"), std::string::npos);
    const std::string calendar = readFileBytes(ics);
    EXPECT_NE(calendar.find("SUMMARY:甲的生日\r\n"), std::string::npos);
    EXPECT_NE(calendar.find("SUMMARY:国庆节\r\n"), std::string::npos);
}
