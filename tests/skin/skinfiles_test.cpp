// Skin files on disk: loading and saving, the skins we ship, and the dump tool.
#include "skin/skindump.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"

#include "core/windowkeys.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sys/wait.h>

namespace tlv {
namespace {

namespace fs = std::filesystem;

// TOLVANE_DIST names the build's output folder. If it is unset the path is empty, and every folder
// below resolves relative to the working directory.
fs::path distFolder() {
    const char* dist = std::getenv("TOLVANE_DIST");
    return dist ? fs::path(dist) : fs::path();
}

fs::path skinsFolder() {
    return tlv::skinsFolder(distFolder());
}

class TempFolder {
public:
    // The name carries the process id, so test processes running side by side get separate
    // folders.
    TempFolder() : path_(fs::temp_directory_path() / ("tlv-skin-" + std::to_string(::getpid()))) {
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// Reads the whole file as raw bytes. A file that cannot be opened yields an empty string.
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A skin with a non-ASCII file name and author, and a two-pixel bitmap, must load back equal and
// be recognised as a mon skin from its extension.
TEST(SkinFiles, SavedSkinLoadsBack) {
    TempFolder temp;
    tqsmon mon;
    mon.firstX = 12;
    mon.author = "王五";
    mon.background.picture = bitmapPicture(Image{2, 1, {0xFFFF00FF, 0xFF000000}});
    const fs::path file = temp.path() / fs::u8path("新皮肤.qsmon");
    saveSkin(file, mon);
    EXPECT_TRUE(loadSkin<tqsmon>(file) == mon);
    EXPECT_EQ(kindOf(loadAnySkin(file)), SkinKind::mon);
    saveSkin(file, tqsmon{}); // replaces the file whole
    EXPECT_EQ(slurp(file), writeSkin(tqsmon{}));
    // Saving leaves no file with a .tmp suffix beside the skin.
    EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
}

// A missing file throws a fileError whose message names the file. A folder in place of a file, an
// unknown extension, and saving into a folder that does not exist all throw SkinError too.
TEST(SkinFiles, UnreadableFilesSayWhy) {
    TempFolder temp;
    try {
        loadSkin<tqsclock>(temp.path() / "missing.qsclock");
        ADD_FAILURE();
    } catch (const SkinError& e) {
        EXPECT_EQ(e.kind(), SkinError::Kind::fileError);
        EXPECT_NE(std::string(e.what()).find("missing.qsclock"), std::string::npos);
    }
    EXPECT_THROW(loadSkin<tqsclock>(temp.path()), SkinError);
    EXPECT_THROW(loadAnySkin(temp.path() / "notes.txt"), SkinError);
    EXPECT_THROW(saveSkin(temp.path() / "no-such-folder" / "x.qsclock", tqsclock{}), SkinError);
}

// Every shipped skin reads, writes back byte for byte, and has pictures the windows can use.
TEST(ShippedSkins, ReadWriteAndLookRight) {
    // ASSERT stops the test here, so a missing folder gives one clear failure instead of a
    // directory_iterator exception.
    ASSERT_TRUE(fs::is_directory(skinsFolder())) << skinsFolder();
    std::map<SkinKind, int> perKind;
    for (const auto& entry : fs::directory_iterator(skinsFolder())) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        std::string bytes = slurp(entry.path());
        AnySkin skin = loadAnySkin(entry.path());
        ++perKind[kindOf(skin)];
        // The loaded skin, written again, must give back the exact bytes of the shipped file.
        EXPECT_EQ(writeAnySkin(skin), bytes);
        std::visit(
            [&](const auto& s) {
                Image background;
                int labels = 0;
                // describe calls this for every field. Pictures are decoded and must fit 400 ×
                // 300. Every label must carry its own font rather than its parent's.
                auto check = [&](SkinField field, const auto& value) {
                    using T = std::decay_t<decltype(value)>;
                    if constexpr (std::is_same_v<T, SkinImage>) {
                        Image image = decodePicture(value.picture);
                        // Only backgrounds numbered 0 or 1 are kept for the corner check; later
                        // ones are only size-checked.
                        if (field.name == std::string_view("background") && field.number <= 1)
                            background = image;
                        EXPECT_LE(image.width, 400) << field.text();
                        EXPECT_LE(image.height, 300) << field.text();
                    } else if constexpr (std::is_same_v<T, SkinLabel>) {
                        ++labels;
                        EXPECT_TRUE(value.ownFont) << field.text();
                    }
                };
                std::decay_t<decltype(s)>::describe(s, check);
                // ASSERT inside the lambda only returns from it, so a skin without a background
                // fails here while the loop goes on to the next file.
                ASSERT_FALSE(background.empty());
                // The corners are cut away by the key colour, the middle is kept.
                auto key = [](std::uint32_t c) {
                    return std::nearbyint((c >> 8 & 0xFF) * 0.95 + (c >> 16 & 0xFF) * 0.3 +
                                          (c & 0xFF) * 0.11);
                };
                const double cut = key(background.at(0, 0));
                // The opposite corner must share the top-left key, and the centre must not.
                EXPECT_EQ(key(background.at(background.width - 1, background.height - 1)), cut);
                EXPECT_NE(key(background.at(background.width / 2, background.height / 2)), cut);
                (void)labels;
            },
            skin);
    }
    // Every skin kind needs at least two shipped skins.
    for (int k = 0; k < kSkinKindCount; ++k)
        EXPECT_GE(perKind[static_cast<SkinKind>(k)], 2) << skinKindInfo(static_cast<SkinKind>(k)).className;
    // Each window's default skin must ship, and so must the icon kind's, which has no window
    // entry.
    for (const WindowInfo& window : kWindows)
        EXPECT_TRUE(
            fs::exists(skinsFolder() / fs::u8path(std::string(skinKindInfo(window.key).defaultSkin))));
    EXPECT_TRUE(
        fs::exists(skinsFolder() / fs::u8path(std::string(skinKindInfo(SkinKind::icon).defaultSkin))));
}

// Every row of the kinds table: its extension finds its kind, its class is "tqs" + its name, and
// its default skin ships and loads as that kind.
TEST(KindsTable, EveryKindReadsItsExtensionAndItsDefaultSkinLoads) {
    for (const WindowKind& row : kWindowKinds) {
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(skinKindFromExtension(row.extension), row.kind);
        EXPECT_EQ(skinKindInfo(row.kind).className, "tqs" + std::string(row.name));
        const AnySkin skin = loadAnySkin(skinsFolder() / fs::u8path(std::string(row.defaultSkin)));
        EXPECT_EQ(kindOf(skin), row.kind);
        // Bytes written from the default skin must read back equal when read as the row's kind.
        EXPECT_EQ(readAnySkin(row.kind, writeAnySkin(skin)), skin);
    }
}

// status is -1 when the pipe cannot be opened or the tool did not exit normally.
struct ToolRun {
    int status;
    std::string output;
};

ToolRun runTool(const std::string& command) {
    ToolRun result{-1, {}};
    // Standard error is folded into the output, so the test can compare error messages exactly.
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return result;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) result.output.append(buf, n);
    int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

TEST(SkinDump, PrintsEveryValueOrTheError) {
    // Paths are single-quoted for the shell, since skin names hold spaces and CJK letters.
    const std::string qsdump = "'" + (distFolder() / "qsdump").string() + "' ";
    ToolRun clock = runTool(qsdump + "'" + (skinsFolder() / fs::u8path("红蓝绿.qsclock")).string() + "'");
    EXPECT_EQ(clock.status, 0);
    EXPECT_NE(clock.output.find("\"kind\": \"tqsclock\""), std::string::npos);
    EXPECT_NE(clock.output.find("\"field\": \"hand3Swatch\", \"type\": \"TShape\""), std::string::npos);
    EXPECT_NE(clock.output.find("\"class\": \"TBitmap\""), std::string::npos);
    // The tool's whole output equals the library's JSON for the same file, so the two cannot drift
    // apart.
    EXPECT_EQ(clock.output, dumpSkinJson(loadAnySkin(skinsFolder() / fs::u8path("红蓝绿.qsclock"))));

    TempFolder temp;
    // A file holding only a wrong signature: the tool must exit non-zero and print just the format
    // error.
    std::ofstream(temp.path() / "bad.qslife", std::ios::binary) << "TPF1";
    ToolRun bad = runTool(qsdump + "'" + (temp.path() / "bad.qslife").string() + "'");
    EXPECT_NE(bad.status, 0);
    EXPECT_EQ(bad.output, "Invalid stream format\n");
}

} // namespace
} // namespace tlv
