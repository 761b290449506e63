// The wallpaper rotation over real list files and pictures in a temporary folder, with the desktop
// replaced by a recorder.
#include "skin/skinpicture.h"
#include "text/listfile.h"
#include "wallpaper/paperpicture.h"
#include "wallpaper/rotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

using namespace tlv;
namespace fs = std::filesystem;

namespace {

// Each test works in its own folder, named by process id and test name, which is emptied before
// the test and removed after it. rotation() reads testerpaper.dat, writes conversions beside
// paper.bmp in the same folder, and records each applied path instead of setting a desktop. Seed 7
// makes its random choices repeat.
class RotationTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("tlv_rotation_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path picture(const std::string& name, const std::string& bytes) {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
    // A w×h bitmap of one colour, which decodes by its content whatever name it is saved under.
    std::string bmp(int w = 4, int h = 3) {
        return encodeBmp(
            Image{w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h, 0xFF336699)});
    }
    void list(const std::vector<fs::path>& entries) {
        std::vector<std::string> lines;
        for (const auto& e : entries) lines.push_back(e.string());
        writeListFile(listFile(), lines);
    }
    fs::path listFile() const { return dir / "testerpaper.dat"; }
    WallpaperRotation rotation() {
        WallpaperRotation r(listFile(), dir / "paper.bmp",
                            [this](const fs::path& p) { applied.push_back(p); });
        r.seed(7);
        return r;
    }

    fs::path dir;
    std::vector<fs::path> applied;
};

// An empty list makes the change report false and apply nothing.
TEST_F(RotationTest, AnEmptyListChangesNothing) {
    list({});
    auto r = rotation();
    EXPECT_FALSE(r.TimerpaperTimer());
    EXPECT_TRUE(applied.empty());
}

// The first two changes both apply entry 0. After the third, the after-next index must still lie
// within the three entries.
TEST_F(RotationTest, TheFirstTwoChangesApplyEntryZero) {
    const fs::path a = picture("a.bmp", bmp()), b = picture("b.bmp", bmp()), c = picture("c.bmp", bmp());
    list({a, b, c});
    auto r = rotation();
    ASSERT_TRUE(r.TimerpaperTimer());
    ASSERT_TRUE(r.TimerpaperTimer());
    EXPECT_EQ(applied, (std::vector<fs::path>{a, a}));
    ASSERT_TRUE(r.TimerpaperTimer());
    EXPECT_LT(r.indices().paperafternext, 3);
}

// The missing entry is dropped from the stored list, and the next entry is applied in the same
// change.
TEST_F(RotationTest, AMissingFileLeavesTheListAtTheNextChange) {
    const fs::path a = picture("a.bmp", bmp());
    list({dir / "gone.bmp", a});
    auto r = rotation();
    ASSERT_TRUE(r.TimerpaperTimer());
    EXPECT_EQ(readListFile(listFile()), std::vector<std::string>{a.string()});
    EXPECT_EQ(applied, std::vector<fs::path>{a});
}

TEST_F(RotationTest, ADamagedJpegIsDroppedAndAnotherPictureAppliedInTheSameChange) {
    // The damaged file is dropped from the stored list, and the good one is applied within the
    // same call.
    const fs::path bad = picture("bad.jpg", "\xFF\xD8not a jpeg at all");
    const fs::path good = picture("good.bmp", bmp());
    list({bad, good});
    auto r = rotation();
    ASSERT_TRUE(r.TimerpaperTimer());
    EXPECT_EQ(readListFile(listFile()), std::vector<std::string>{good.string()});
    EXPECT_EQ(applied, std::vector<fs::path>{good});
}

TEST_F(RotationTest, WhenEveryPictureFailsTheListEndsEmpty) {
    // All three fail to decode, one of them being empty, so the change reports false and every
    // entry is removed.
    list({picture("x.jpg", "junk"), picture("y.PNG", "junk"), picture("z.jpeg", "")});
    auto r = rotation();
    EXPECT_FALSE(r.TimerpaperTimer());
    EXPECT_TRUE(readListFile(listFile()).empty());
    EXPECT_TRUE(applied.empty());
}

// Folders and FIFOs carry picture names here. A FIFO opened for reading would block, so finishing
// three changes shows that none was opened. Only the good entry survives, and it is applied at
// each change.
TEST_F(RotationTest, OddLinesAndThingsThatAreNoFilesAreDroppedWithoutWaiting) {
    const fs::path good = picture("good.bmp", bmp());
    fs::create_directory(dir / "folder.bmp");
    fs::create_directory(dir / "folder.jpg");
    ASSERT_EQ(::mkfifo((dir / "pipe.bmp").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((dir / "pipe.png").c_str(), 0600), 0);
    // An empty line, a bare LF, a name longer than any path and a name of spaces, among them.
    std::ofstream(listFile(), std::ios::binary) << (dir / "folder.bmp").string() << "\r\n\r\n"
                                                << (dir / "pipe.png").string() << "\n"
                                                << std::string(5000, 'x') << ".jpg\r\n   \r\n"
                                                << (dir / "folder.jpg").string() << "\r\n"
                                                << (dir / "pipe.bmp").string() << "\r\n"
                                                << good.string() << "\r\n";
    auto r = rotation();
    for (int change = 0; change < 3; ++change) ASSERT_TRUE(r.TimerpaperTimer());
    EXPECT_EQ(readListFile(listFile()), std::vector<std::string>{good.string()});
    EXPECT_EQ(applied, (std::vector<fs::path>(3, good)));
}

TEST_F(RotationTest, JpegAndPngInAnyCaseAreConvertedToTheBitmap) {
    const std::string jpegFromBmp = bmp(); // a BMP named .JPG is still decoded by its content
    list({picture("photo.JPG", jpegFromBmp)});
    auto r = rotation();
    ASSERT_TRUE(r.TimerpaperTimer());
    ASSERT_EQ(applied.size(), 1u);
    // The conversion is written into the test folder, and decoding it gives back the source's 4×3
    // size.
    EXPECT_EQ(applied[0].parent_path(), dir);
    const Image written = decodeBmp(readFileBytes(applied[0]));
    EXPECT_EQ(written.width, 4);
    EXPECT_EQ(written.height, 3);
}

TEST_F(RotationTest, EveryConversionGoesOutUnderANewNameAndOnlyTheLastTwoStay) {
    // Desktops ignore a wallpaper set again to the path they hold: a list of one JPEG must still
    // reach them at every change. An old paper.bmp of an earlier version goes too.
    std::ofstream(dir / "paper.bmp") << "old";
    std::ofstream(dir / "paper-notes.bmp") << "not ours";
    list({picture("photo.jpg", bmp())});
    auto r = rotation();
    // Four changes of one JPEG give four paths, each different from the one before. Only the last
    // two conversions remain, next to the unrelated paper-notes.bmp, and the old paper.bmp is
    // gone.
    for (int change = 0; change < 4; ++change) ASSERT_TRUE(r.TimerpaperTimer());
    ASSERT_EQ(applied.size(), 4u);
    for (std::size_t i = 1; i < applied.size(); ++i) EXPECT_NE(applied[i], applied[i - 1]);
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("paper")) left.push_back(entry.path());
    std::sort(left.begin(), left.end());
    std::vector<fs::path> want{applied[2], applied[3], dir / "paper-notes.bmp"};
    std::sort(want.begin(), want.end());
    EXPECT_EQ(left, want);
    // A rotation made anew (the next start) does not take a name the folder already holds.
    auto again = rotation();
    // A new rotation must choose a name other than the existing applied[3], which is left in
    // place.
    ASSERT_TRUE(again.TimerpaperTimer());
    EXPECT_NE(applied.back(), applied[3]);
    EXPECT_TRUE(fs::exists(applied[3]));
}

TEST_F(RotationTest, ABitmapIsHandedOverAsItIs) {
    const fs::path a = picture("a.bmp", bmp());
    list({a});
    auto r = rotation();
    ASSERT_TRUE(r.TimerpaperTimer());
    // A BMP is applied by its own path, and no paper* file is created.
    EXPECT_EQ(applied, std::vector<fs::path>{a});
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with("paper")) << entry.path();
}

TEST_F(RotationTest, IndicesComeBackIntoRangeAfterAPrune) {
    std::vector<fs::path> pictures;
    for (int i = 0; i < 6; ++i) pictures.push_back(picture("p" + std::to_string(i) + ".bmp", bmp()));
    list(pictures);
    auto r = rotation();
    // Four changes over six pictures move the indices. Removing five files then forces a prune to
    // one entry, and both indices come back to 0.
    for (int i = 0; i < 4; ++i) r.TimerpaperTimer();
    for (int i = 1; i < 6; ++i) fs::remove(pictures[static_cast<std::size_t>(i)]);
    ASSERT_TRUE(r.TimerpaperTimer());
    EXPECT_EQ(applied.back(), pictures[0]);
    EXPECT_EQ(r.indices().papercurrent, 0);
    EXPECT_EQ(r.indices().papernext, 0);
}

TEST_F(RotationTest, PreviewsFollowTheNextTwoEntries) {
    const fs::path a = picture("a.bmp", bmp()), b = picture("b.bmp", bmp());
    list({a, b});
    auto r = rotation();
    std::vector<std::string> shown;
    // The previews callback receives the next and after-next paths after a change.
    r.setPreviews([&](const std::string& next, const std::string& after) { shown = {next, after}; });
    r.TimerpaperTimer();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], a.string()); // papernext is still 0
}

// Only the extension decides, in any case: jpg, jpeg and png need conversion, while bmp, gif and a
// name with no dot do not.
TEST(PaperPicture, ConversionIsChosenByExtensionInAnyCase) {
    for (const char* name : {"a.jpg", "a.JPG", "a.Jpeg", "a.png", "a.PNG"})
        EXPECT_TRUE(needsConversion(name)) << name;
    for (const char* name : {"a.bmp", "a.BMP", "a.gif", "jpg"}) EXPECT_FALSE(needsConversion(name)) << name;
}

TEST(PaperPicture, ADamagedPngIsAnErrorNotACrash) {
    // Broken and empty data both throw PictureError instead of crashing.
    EXPECT_THROW(decodePng("\x89PNG\r\n\x1a\n broken"), PictureError);
    EXPECT_THROW(decodePng(""), PictureError);
}

} // namespace
