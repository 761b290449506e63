/*
 * Checks the list-file helpers. Lines are written as GBK with CR LF and read back whatever line
 * ends a hand editor left. Files over kMaxListFileBytes, and paths that are not regular files, are
 * refused. Temporary files left by writers that died are cleaned up. Files go into a folder named
 * after this process's ID, so concurrent test processes do not collide.
 */
#include "text/gbk.h"
#include "text/listfile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tlv;
namespace fs = std::filesystem;

namespace {
fs::path tempFile(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("tlv_list_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    return dir / name;
}
} // namespace

TEST(ListFile, WritesGbkWithCrLfAndReadsItBack) {
    fs::path p = tempFile("a.dat");
    writeListFile(p, {"春节", "", "x"});
    // Every line ends in CR LF, the last and the empty one included.
    EXPECT_EQ(readFileBytes(p), utf8ToGbk("春节") + "\r\n\r\nx\r\n");
    EXPECT_EQ(readListFile(p), (std::vector<std::string>{"春节", "", "x"}));
}

TEST(ListFile, ToleratesHandEditedEndings) {
    fs::path p = tempFile("b.dat");
    writeFileAtomically(p, "a\nb\r\nc");
    EXPECT_EQ(readListFile(p), (std::vector<std::string>{"a", "b", "c"}));
    writeFileAtomically(p, "");
    // An empty file reads as no lines at all, not as one empty line.
    EXPECT_TRUE(readListFile(p).empty());
}

TEST(ListFile, MissingFileNamesTheFile) {
    try {
        readListFile(tempFile("missing.dat"));
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("missing.dat"), std::string::npos);
    }
}

TEST(ListFile, EveryKindOfLineEndEndsALine) {
    fs::path p = tempFile("ends.dat");
    for (const char* bytes : {"a\rb\rc", "a\r\nb\nc\r", "a\nb\r\nc\n"}) {
        writeFileAtomically(p, bytes);
        EXPECT_EQ(readListFile(p), (std::vector<std::string>{"a", "b", "c"})) << bytes;
    }
    writeFileAtomically(p, "a\r\rb");
    // Two CRs in a row are two line ends, so an empty line lies between a and b; CR LF counts as
    // one end.
    EXPECT_EQ(readListFile(p), (std::vector<std::string>{"a", "", "b"}));
}

TEST(ListFile, RefusesAbsurdSizesAndFilesThatAreNoFiles) {
    fs::path big = tempFile("big.dat");
    // One byte over the limit must fail with an error naming the file; exactly the limit is still
    // read, as one line.
    writeFileAtomically(big, std::string(kMaxListFileBytes + 1, 'x'));
    try {
        readListFile(big);
        FAIL() << "a list over the limit was read";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("big.dat"), std::string::npos) << e.what();
    }
    writeFileAtomically(big, std::string(kMaxListFileBytes, 'x'));
    EXPECT_EQ(readListFile(big).size(), 1u);

    // A FIFO would block a plain open until someone writes to it.
    fs::path fifo = tempFile("fifo.dat");
    fs::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Both a FIFO and a directory are refused with an exception instead of being read.
    EXPECT_THROW(readListFile(fifo), std::runtime_error);
    EXPECT_THROW(readListFile(fifo.parent_path()), std::runtime_error);
    fs::remove(fifo);
}

TEST(ListFile, LeftoversOfKilledWritersAreRemoved) {
    fs::path dir = tempFile("leftovers");
    fs::create_directories(dir);
    // A process that has ended: a child that exited at once.
    pid_t gone = ::fork();
    // The child exits at once and is reaped, so its process ID names no running writer.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string leftover = "anote.dat.tmp" + std::to_string(gone);
    const std::string mine = "bnote.dat.tmp" + std::to_string(::getpid());
    // This process's own temporary file stays, as do names whose .tmp is not followed by a process
    // ID.
    const std::vector<std::string> kept{mine, "note.dat", "x.tmp", "y.tmpabc"};
    writeFileAtomically(dir / leftover, "x");
    for (const std::string& name : kept) writeFileAtomically(dir / name, "x");
    removeStrayTemporaryFiles(dir);
    EXPECT_FALSE(fs::exists(dir / leftover));
    for (const std::string& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
}
