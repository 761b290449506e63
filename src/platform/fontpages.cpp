#include "platform/fontpages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv {

namespace {

bool isFontFile(std::string_view path) {
    constexpr std::array<std::string_view, 6> kExtensions{".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pcf"};
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos) return false;
    std::string extension(path.substr(dot));
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

// The next field of a maps line (fields are separated by single or padding spaces).
std::string_view nextField(std::string_view& line) {
    const std::size_t begin = std::min(line.find_first_not_of(' '), line.size());
    const std::size_t end = std::min(line.find(' ', begin), line.size());
    const std::string_view field = line.substr(begin, end - begin);
    line.remove_prefix(end);
    return field;
}

std::uintptr_t hexValue(std::string_view text) {
    std::uintptr_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return value;
}

// The whole of /proc/self/maps, read with plain reads: it is read every minute, and parsing its
// five hundred lines through streams cost more than the rest of that minute's tick.
std::string readMaps() {
    std::string text;
    const int fd = open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    std::array<char, 16384> buffer;
    for (ssize_t got; (got = read(fd, buffer.data(), buffer.size())) > 0;)
        text.append(buffer.data(), static_cast<std::size_t>(got));
    close(fd);
    return text;
}

} // namespace

std::size_t releaseFontFilePages() {
    const std::string maps = readMaps();
    std::size_t released = 0;
    for (std::string_view rest = maps; !rest.empty();) {
        const std::size_t newline = std::min(rest.find('\n'), rest.size());
        // start-end perms offset dev inode path
        std::string_view line = rest.substr(0, newline);
        rest.remove_prefix(std::min(newline + 1, rest.size()));
        const std::string_view range = nextField(line);
        const std::string_view perms = nextField(line);
        for (int skipped = 0; skipped < 3; ++skipped) nextField(line);
        const std::string_view path = line.substr(std::min(line.find_first_not_of(' '), line.size()));
        // Only a private mapping nobody can write holds nothing but the file's own bytes: dropping
        // its pages loses nothing.
        if (perms.size() < 4 || perms[0] != 'r' || perms[1] != '-' || perms[3] != 'p' || !isFontFile(path))
            continue;
        const std::size_t dash = range.find('-');
        if (dash == std::string_view::npos) continue;
        const std::uintptr_t start = hexValue(range.substr(0, dash));
        const std::uintptr_t end = hexValue(range.substr(dash + 1));
        if (end > start && madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            ++released;
    }
    return released;
}

} // namespace tlv
