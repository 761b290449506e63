// The note file and where the notes window puts each note.
#include "organizer/notes.h"
#include "text/gbk.h"
#include "text/listfile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace tlv;
namespace fs = std::filesystem;

namespace {

class NoteFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The random seed and test name make the folder unique, so runs and tests do not share
        // files.
        folder = fs::temp_directory_path() /
                 ("notes-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        file = folder / "张三note.dat";
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
    fs::path file;
};

TEST_F(NoteFileTest, RoundTripIsGbkWithCrLfAfterEveryLine) {
    AddNote(file, "买牛奶");
    AddNote(file, "   ");
    AddNote(file, "call Li at 3");
    // Each note is GBK-encoded and followed by CRLF, and a note of spaces is kept as it is.
    EXPECT_EQ(readFileBytes(file), utf8ToGbk("买牛奶") + "\r\n   \r\ncall Li at 3\r\n");
    // Index 1 is the note of spaces. Deleting index 0 then removes "买牛奶".
    ReplaceNote(file, 1, "交电费");
    DeleteNote(file, 0);
    EXPECT_EQ(ReadNotes(file), (std::vector<std::string>{"交电费", "call Li at 3"}));
    ClearNotes(file);
    EXPECT_EQ(readFileBytes(file), "");
    EXPECT_TRUE(ReadNotes(file).empty());
}

TEST_F(NoteFileTest, AMissingFileHoldsNoNotesAndAFolderIsRefused) {
    EXPECT_TRUE(ReadNotes(file).empty());
    fs::create_directory(file);
    // A missing file reads as no notes, but a folder at that path throws.
    EXPECT_THROW(ReadNotes(file), std::runtime_error);
}

TEST_F(NoteFileTest, IndexesPastTheEndChangeNothing) {
    AddNote(file, "一");
    DeleteNote(file, 1);
    // Indexes of 1 and -1 with one note are both ignored.
    DeleteNote(file, -1);
    ReplaceNote(file, 5, "x");
    EXPECT_EQ(ReadNotes(file), std::vector<std::string>{"一"});
}

TEST(NoteLine, KeepsOneLineOfAtMostFiftyCharacters) {
    std::string fifty;
    for (int i = 0; i < 50; ++i) fifty += "字";
    EXPECT_EQ(NoteLine(fifty), fifty);
    EXPECT_EQ(NoteLine(fifty + "多"), fifty);
    // CR and LF each become a space, so the note stays on one line.
    EXPECT_EQ(NoteLine("a\r\nb"), "a  b");
}

const NoteGrid kTwoByTwo{2, 2, 4, 6, 10, 20, 50, 30};

TEST(NoteGrid, ThreeNotesOnTwoByTwoFillTheFirstRowThenTheSecond) {
    // With cells 50 x 30 and gaps 4 and 6 from (10, 20), the second cell's left is 10 + 50 + 4 =
    // 64 and the third note's top is 20 + 30 + 6 = 56.
    EXPECT_EQ(NoteCells(kTwoByTwo, 3, 0), (std::vector<NoteCell>{{0, 10, 20}, {1, 64, 20}, {2, 10, 56}}));
    EXPECT_EQ(NoteCells(kTwoByTwo, 2, 0).size(), 2u);
}

TEST(NoteGrid, PagesWrapSoEveryNoteIsSeen) {
    // Four notes a page: 9 notes make 3 pages, and the next page after page 2 wraps to 0. Page 2
    // holds only note 8.
    EXPECT_EQ(NotePageCount(kTwoByTwo, 9), 3);
    EXPECT_EQ(NextNotePage(kTwoByTwo, 9, 0), 1);
    EXPECT_EQ(NextNotePage(kTwoByTwo, 9, 2), 0);
    EXPECT_EQ(NoteCells(kTwoByTwo, 9, 2), (std::vector<NoteCell>{{8, 10, 20}}));
    // Notes deleted meanwhile: a page past the end shows the last one.
    EXPECT_EQ(NoteCells(kTwoByTwo, 5, 7).front().index, 4);
    // Four notes fit on one page, so the next page stays 0.
    EXPECT_EQ(NextNotePage(kTwoByTwo, 4, 0), 0);
}

TEST(NoteGrid, EmptyOrHugeGridsStayBounded) {
    // With no notes per row no cells are made, yet the page count stays at 1.
    EXPECT_TRUE(NoteCells({0, 3, 0, 0, 0, 0, 10, 10}, 5, 0).empty());
    EXPECT_EQ(NotePageCount({0, 3, 0, 0, 0, 0, 10, 10}, 5), 1);
    const NoteGrid huge{100000, 100000, 2'000'000'000, 0, 0, 0, 2'000'000'000, 1};
    // Each count is capped at kNoteGridMax, so the product does not overflow.
    EXPECT_EQ(NotesPerPage(huge), kNoteGridMax * kNoteGridMax);
    const auto cells = NoteCells(huge, 3, 0);
    ASSERT_EQ(cells.size(), 3u);
    // A gap past any screen is held there instead of wrapping to the left.
    EXPECT_EQ(cells[1].left, 1'000'000);
}

} // namespace
