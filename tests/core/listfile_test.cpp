#include "core/gbk.h"
#include "core/listfile.h"

#include <filesystem>
#include <gtest/gtest.h>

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
    EXPECT_EQ(readFileBytes(p), utf8ToGbk("春节") + "\r\n\r\nx\r\n");
    EXPECT_EQ(readListFile(p), (std::vector<std::string>{"春节", "", "x"}));
}

TEST(ListFile, ToleratesHandEditedEndings) {
    fs::path p = tempFile("b.dat");
    writeFileAtomically(p, "a\nb\r\nc");
    EXPECT_EQ(readListFile(p), (std::vector<std::string>{"a", "b", "c"}));
    writeFileAtomically(p, "");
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
