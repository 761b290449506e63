/*
 * Checks how chooseFolders picks the shared and data folders from the program folder and an
 * injected environment lookup, and how seedDataFolder fills the data folder on first start. Each
 * test builds an installed tree under a fresh temporary root, with usr/bin as the program folder
 * and usr/share/tolvane holding a database, a festival list and two skins. A program folder that
 * itself holds the shipped files counts as portable. Started from bin, the tree counts as
 * installed: it reads from share and writes below the user's data home. contents() snapshots files
 * so tests can prove what changed.
 */
#include "core/folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace tlv {
namespace {

namespace fs = std::filesystem;

void writeFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A listing of every file under a folder with its content, to see what changed.
std::map<fs::path, std::string> contents(const fs::path& folder) {
    std::map<fs::path, std::string> result;
    // Keys are paths relative to the folder, so snapshots of different folders compare directly.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file()) result[fs::relative(e.path(), folder)] = readFile(e.path());
    return result;
}

class FoldersTest : public testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tolvane-folders.XXXXXX";
        // mkdtemp fills in the unique name inside pattern and returns it.
        root = mkdtemp(pattern);
        // An installed tree: <prefix>/bin/tolvane and <prefix>/share/tolvane.
        bin = root / "usr" / "bin";
        share = root / "usr" / "share" / "tolvane";
        fs::create_directories(bin);
        writeFile(share / "data" / "table.db", "shipped db");
        writeFile(share / "data" / "fesday.dat", "shipped list");
        writeFile(share / "皮肤" / "a.qsclock", "skin a");
        writeFile(share / "皮肤" / "b.qsmon", "skin b");
    }
    void TearDown() override { fs::remove_all(root); }

    // The returned lookup reads vars through this, so each call replaces what every earlier lookup
    // sees; the fixture must outlive it.
    EnvLookup env(std::map<std::string, std::string> values) {
        vars = std::move(values);
        return [this](const char* name) -> const char* {
            auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }

    // HOME lies inside root, so any data folder created there is removed by TearDown.
    Folders installed() { return chooseFolders(bin, env({{"HOME", (root / "home").string()}})); }

    fs::path root, bin, share;
    std::map<std::string, std::string> vars;
};

TEST_F(FoldersTest, WritableProgramFolderWithTheShippedFilesIsPortable) {
    Folders f = chooseFolders(share, env({{"HOME", "/nowhere"}}));
    EXPECT_FALSE(f.installed);
    EXPECT_EQ(f.data, share);
    EXPECT_EQ(f.shared, share);
    // Data and shared folder are the same, so seeding copies nothing and HOME is never created.
    seedDataFolder(f); // nothing to do
    EXPECT_FALSE(fs::exists("/nowhere"));
}

TEST_F(FoldersTest, ProgramFolderWithoutShippedFilesReadsFromShareAndWritesToTheUsersDataHome) {
    struct Case {
        std::map<std::string, std::string> env;
        fs::path data;
    };
    // XDG_DATA_HOME is used only when it is set, non-empty and absolute. Otherwise the data folder
    // falls back to HOME/.local/share/tolvane.
    const Case cases[] = {
        {{{"HOME", "/home/ann"}}, "/home/ann/.local/share/tolvane"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/xdg"}}, "/xdg/tolvane"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", ""}}, "/home/ann/.local/share/tolvane"},
        {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "relative/xdg"}}, "/home/ann/.local/share/tolvane"},
    };
    for (const auto& c : cases) {
        Folders f = chooseFolders(bin, env(c.env));
        EXPECT_TRUE(f.installed);
        EXPECT_EQ(f.shared, share);
        EXPECT_EQ(f.data, c.data);
    }
}

TEST_F(FoldersTest, NoHomeAtAllIsAClearError) {
    // No HOME, a relative HOME or an empty HOME all throw, and the message names XDG_DATA_HOME.
    for (auto values : {std::map<std::string, std::string>{}, {{"HOME", "relative"}}, {{"HOME", ""}}}) {
        try {
            chooseFolders(bin, env(values));
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("XDG_DATA_HOME"), std::string::npos) << e.what();
        }
    }
}

TEST_F(FoldersTest, ReadOnlyProgramFolderWithTheShippedFilesIsInstalled) {
    if (geteuid() == 0) GTEST_SKIP() << "root writes any folder";
    // Write permission is removed only around the call and restored right after it, so TearDown
    // can still remove the tree.
    fs::permissions(share, fs::perms::owner_write, fs::perm_options::remove);
    Folders f = installed();
    fs::permissions(share, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(f.installed);
    EXPECT_EQ(f.shared, share);
}

TEST_F(FoldersTest, FirstStartCopiesDatabaseAndSkinsAndNeverWritesTheInstall) {
    const auto shipped = contents(share);
    Folders f = installed();
    seedDataFolder(f);
    EXPECT_EQ(contents(share), shipped);
    // Only table.db and the skins are copied; fesday.dat stays in the shared folder only.
    EXPECT_EQ(contents(f.data), (std::map<fs::path, std::string>{{"data/table.db", "shipped db"},
                                                                 {"皮肤/a.qsclock", "skin a"},
                                                                 {"皮肤/b.qsmon", "skin b"}}));
    // The created data folder is private to its owner, mode 0700.
    EXPECT_EQ(fs::status(f.data).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(FoldersTest, ASeededFolderIsNeverTouchedAgain) {
    Folders f = installed();
    seedDataFolder(f);
    // User edits, a deleted skin and newer shared files must all be left as they are: once seeded,
    // a second seed copies nothing.
    writeFile(f.data / "data" / "table.db", "users added");
    fs::remove(f.data / "皮肤" / "a.qsclock");
    writeFile(share / "皮肤" / "c.qsram", "a newer package's skin");
    writeFile(share / "data" / "table.db", "a newer package's db");
    const auto before = contents(f.data);
    seedDataFolder(f);
    EXPECT_EQ(contents(f.data), before);
}

TEST_F(FoldersTest, AnInterruptedFirstStartSeedsAgainKeepingWhatIsThere) {
    Folders f = installed();
    writeFile(f.data / "皮肤" / "a.qsclock", "the user's own");
    // A user's own skin and a half-written .part file are present before seeding. Seeding keeps
    // the user's file, writes table.db in full and removes the .part file.
    writeFile(f.data / "data" / "table.db.part", "half a copy");
    seedDataFolder(f);
    EXPECT_EQ(readFile(f.data / "皮肤" / "a.qsclock"), "the user's own");
    EXPECT_EQ(readFile(f.data / "data" / "table.db"), "shipped db");
    EXPECT_FALSE(fs::exists(f.data / "data" / "table.db.part"));
}

TEST_F(FoldersTest, MissingInstallOrUnwritableHomeIsAClearError) {
    Folders f = installed();
    // With no shared folder, seeding throws before it creates the data folder.
    f.shared = root / "elsewhere";
    EXPECT_THROW(seedDataFolder(f), std::runtime_error);
    EXPECT_FALSE(fs::exists(f.data));

    f = installed();
    // A file sits where the home folder should be, so the data folder cannot be created, and that
    // must also throw.
    writeFile(root / "home", "a file where the home folder should be");
    EXPECT_THROW(seedDataFolder(f), std::runtime_error);
}

} // namespace
} // namespace tlv
