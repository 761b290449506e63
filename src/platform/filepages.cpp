#include "platform/filepages.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

namespace {

// One line of /proc/self/maps (or a mapping's first line in smaps):
// start-end perms offset dev inode path
struct Mapping {
    std::uintptr_t start = 0;
    std::uintptr_t end = 0;
    std::string perms;
    std::string path;

    // Private and nobody can write it: its pages are the file's bytes unless a page was written
    // before the mapping was made read-only.
    bool readOnlyPrivateFile() const {
        return perms.size() >= 4 && perms[0] == 'r' && perms[1] == '-' && perms[3] == 'p' &&
               path.rfind('/', 0) == 0 && path.rfind("/dev/", 0) != 0;
    }
};

// The next field of a mapping's line (fields are separated by single or padding spaces).
std::string_view nextField(std::string_view& rest) {
    const std::size_t begin = std::min(rest.find_first_not_of(' '), rest.size());
    const std::size_t end = std::min(rest.find(' ', begin), rest.size());
    const std::string_view field = rest.substr(begin, end - begin);
    rest.remove_prefix(end);
    return field;
}

bool parseHex(std::string_view text, std::uintptr_t& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

// Views, not string streams: the font files' release reads the table every minute, and parsing its
// five hundred lines through streams was 3 M instructions, more than the rest of that tick.
std::optional<Mapping> parseMapping(std::string_view line) {
    const std::size_t dash = line.find('-');
    if (line.empty() || !std::isxdigit(static_cast<unsigned char>(line[0])) ||
        dash == std::string_view::npos || dash > line.find(' '))
        return std::nullopt;
    std::string_view rest = line;
    const std::string_view range = nextField(rest);
    Mapping mapping;
    mapping.perms = std::string(nextField(rest));
    for (int skipped = 0; skipped < 3; ++skipped) nextField(rest); // offset, device, inode
    mapping.path = std::string(rest.substr(std::min(rest.find_first_not_of(' '), rest.size())));
    if (!parseHex(range.substr(0, dash), mapping.start) || !parseHex(range.substr(dash + 1), mapping.end) ||
        mapping.end <= mapping.start)
        return std::nullopt;
    return mapping;
}

bool release(const Mapping& mapping) {
    return madvise(reinterpret_cast<void*>(mapping.start), mapping.end - mapping.start, MADV_DONTNEED) == 0;
}

bool isFontFile(std::string_view path) {
    constexpr std::array<std::string_view, 6> kExtensions{".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pcf"};
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string extension(path.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

} // namespace

std::size_t releaseFontFilePages() {
    std::ifstream maps("/proc/self/maps");
    std::size_t released = 0;
    std::string line;
    while (std::getline(maps, line)) {
        // A font file's mapping is never written: FreeType only reads it.
        const std::optional<Mapping> mapping = parseMapping(line);
        if (mapping && mapping->readOnlyPrivateFile() && isFontFile(mapping->path) && release(*mapping))
            ++released;
    }
    return released;
}

std::size_t releaseCleanFilePages() {
    std::ifstream smaps("/proc/self/smaps");
    std::size_t released = 0;
    std::string line;
    std::optional<Mapping> current;
    while (std::getline(smaps, line)) {
        if (std::optional<Mapping> mapping = parseMapping(line)) {
            current = mapping->readOnlyPrivateFile() ? std::move(mapping) : std::nullopt;
            continue;
        }
        // "Anonymous:" counts the mapping's pages of its own (copied on a write): with any, the
        // file's bytes are not all it holds, and dropping the page would lose it.
        if (current && line.rfind("Anonymous:", 0) == 0) {
            if (std::strtol(line.c_str() + 10, nullptr, 10) == 0 && release(*current)) ++released;
            current.reset();
        }
    }
    return released;
}

} // namespace tlv
