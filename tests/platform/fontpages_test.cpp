// Releasing the pages of mapped font files: a font file's read-only mapping gives its resident
// pages back and still reads the same; other files' mappings keep theirs.
#include "platform/fontpages.h"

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

// A file of the given name mapped read-only, every page read once.
struct MappedFile {
    explicit MappedFile(const std::filesystem::path& path) {
        std::ofstream(path, std::ios::binary) << std::string(kSize, 'x');
        const int fd = open(path.c_str(), O_RDONLY);
        data = static_cast<const char*>(mmap(nullptr, kSize, PROT_READ, MAP_PRIVATE, fd, 0));
        close(fd);
        for (std::size_t i = 0; i < kSize; i += 4096) sum += data[i];
    }
    ~MappedFile() { munmap(const_cast<char*>(data), kSize); }
    const char* data = nullptr;
    long sum = 0;
};

TEST(FontPages, OnlyFontFilesGiveTheirPagesBackAndStillReadTheSame) {
    char folder[] = "/tmp/tolvane-fontpages.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::filesystem::path dir(folder);
    const struct {
        const char* name;
        bool released;
    } cases[] = {{"Face-Regular.ttc", true},       {"face.OTF", true},  {"face.ttf", true},
                 {"Noto Sans CJK Bold.ttc", true}, {"table.db", false}, {"fonts.ttf.db", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MappedFile file(dir / c.name);
        ASSERT_GT(residentKb(file.data), 0);
        releaseFontFilePages();
        if (c.released)
            EXPECT_EQ(residentKb(file.data), 0);
        else
            EXPECT_GT(residentKb(file.data), 0);
        long sum = 0;
        for (std::size_t i = 0; i < kSize; i += 4096) sum += file.data[i];
        EXPECT_EQ(sum, file.sum);
    }
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace tlv
