// Any bytes read as a list file: the reader must give UTF-8 lines without line ends, and the lines
// written back and read again must stay the same from then on.
#include "text/listfile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path& scratch() {
    static const fs::path folder = [] {
        fs::path f = fs::temp_directory_path() / ("listfile_fuzzer." + std::to_string(::getpid()));
        fs::create_directories(f);
        std::atexit([] { fs::remove_all(scratch()); });
        return f;
    }();
    return folder;
}

bool isUtf8(const std::string& s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path file = scratch() / "list.dat";
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    std::vector<std::string> lines;
    try {
        lines = tlv::readListFile(file);
    } catch (const std::runtime_error&) {
        return 0; // too large: refused with a message
    }
    for (const auto& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos || !isUtf8(line)) std::abort();

    tlv::writeListFile(file, lines);
    const auto once = tlv::readListFile(file);
    if (once.size() != lines.size()) std::abort();
    tlv::writeListFile(file, once);
    if (tlv::readListFile(file) != once) std::abort();
    return 0;
}
