// Releasing the pages of mapped files: a font file's read-only mapping gives its resident pages
// back and still reads the same; other files' mappings keep theirs. Every clean read-only mapping
// gives its pages back; a mapping with pages of its own (written, then made read-only) and a
// writable one keep them, and their bytes.
#include "platform/filepages.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tlv {
namespace {

constexpr std::size_t kSize = 256 * 1024;

// Resident kB of the mapping that starts at `at`, from /proc/self/smaps.
long residentKb(const void* at) {
    std::ifstream smaps("/proc/self/smaps");
    char start[32];
    std::snprintf(start, sizeof start, "%lx-", reinterpret_cast<unsigned long>(at));
    std::string line;
    bool inside = false;
    while (std::getline(smaps, line)) {
        if (line.find('-') != std::string::npos && line.find(' ') > line.find('-'))
            inside = line.rfind(start, 0) == 0;
        if (inside && line.rfind("Rss:", 0) == 0) return std::stol(line.substr(4));
    }
    return -1;
}

// How a test file is mapped: read-only; written (one page changed) and then made read-only, as
// the dynamic linker does with the part of a library it relocates; left writable.
enum class Kind { readOnly, writtenThenReadOnly, writable };

// A file of the given name mapped privately, every page read once.
struct MappedFile {
    explicit MappedFile(const std::filesystem::path& path, Kind kind = Kind::readOnly) {
        std::ofstream(path, std::ios::binary) << std::string(kSize, 'x');
        const int fd = open(path.c_str(), O_RDONLY);
        const int protection = kind == Kind::readOnly ? PROT_READ : PROT_READ | PROT_WRITE;
        data = static_cast<char*>(mmap(nullptr, kSize, protection, MAP_PRIVATE, fd, 0));
        close(fd);
        if (kind != Kind::readOnly) data[kSize / 2] = 'y';
        if (kind == Kind::writtenThenReadOnly) mprotect(data, kSize, PROT_READ);
        sum = bytesSum();
    }
    ~MappedFile() { munmap(data, kSize); }
    long bytesSum() const {
        long total = 0;
        for (std::size_t i = 0; i < kSize; i += 2048) total += data[i];
        return total;
    }
    char* data = nullptr;
    long sum = 0;
};

TEST(FilePages, OnlyMappingsHoldingNothingButTheFileGiveTheirPagesBackAndStillReadTheSame) {
    char folder[] = "/tmp/tolvane-filepages.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::filesystem::path dir(folder);
    const struct {
        const char* release;
        std::size_t (*function)();
        const char* name;
        Kind kind;
        bool released;
    } cases[] = {
        {"fonts", releaseFontFilePages, "Face-Regular.ttc", Kind::readOnly, true},
        {"fonts", releaseFontFilePages, "face.OTF", Kind::readOnly, true},
        {"fonts", releaseFontFilePages, "face.ttf", Kind::readOnly, true},
        {"fonts", releaseFontFilePages, "table.db", Kind::readOnly, false},
        {"clean", releaseCleanFilePages, "libsome.so.6", Kind::readOnly, true},
        {"clean", releaseCleanFilePages, "face.ttc", Kind::readOnly, true},
        {"clean", releaseCleanFilePages, "librelocated.so.6", Kind::writtenThenReadOnly, false},
        {"clean", releaseCleanFilePages, "table.db", Kind::writable, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.release) + " " + c.name);
        MappedFile file(dir / c.name, c.kind);
        ASSERT_GT(residentKb(file.data), 0);
        c.function();
        if (c.released)
            EXPECT_EQ(residentKb(file.data), 0);
        else
            EXPECT_GT(residentKb(file.data), 0);
        EXPECT_EQ(file.bytesSum(), file.sum);
        if (c.kind != Kind::readOnly) {
            EXPECT_EQ(file.data[kSize / 2], 'y');
        }
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tlv
