// Any bytes read as a list file: the reader must give UTF-8 lines without line ends, and the lines
// written back and read again must stay the same from then on.
#include "scratch_file.h"
#include "text/listfile.h"
#include "utf8_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = fuzzcheck::writeScratchFile("list.dat", data, size);
    std::vector<std::string> lines;
    try {
        lines = tlv::readListFile(file);
    } catch (const std::runtime_error&) {
        return 0; // too large: refused with a message
    }
    for (const auto& line : lines)
        if (line.find_first_of("\r\n") != std::string::npos || !fuzzcheck::isUtf8(line)) std::abort();

    tlv::writeListFile(file, lines);
    const auto once = tlv::readListFile(file);
    if (once.size() != lines.size()) std::abort();
    tlv::writeListFile(file, once);
    if (tlv::readListFile(file) != once) std::abort();
    return 0;
}
