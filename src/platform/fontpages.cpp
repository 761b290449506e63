#include "platform/fontpages.h"

#include <sys/mman.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <sstream>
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

} // namespace

std::size_t releaseFontFilePages() {
    std::ifstream maps("/proc/self/maps");
    std::size_t released = 0;
    std::string line;
    while (std::getline(maps, line)) {
        // start-end perms offset dev inode path
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, path;
        fields >> range >> perms >> offset >> device >> inode;
        std::getline(fields >> std::ws, path);
        // Only a private mapping nobody can write holds nothing but the file's own bytes: dropping
        // its pages loses nothing.
        if (perms.size() < 4 || perms[0] != 'r' || perms[1] != '-' || perms[3] != 'p' || !isFontFile(path))
            continue;
        const std::size_t dash = range.find('-');
        if (dash == std::string::npos) continue;
        const std::uintptr_t start = std::stoull(range.substr(0, dash), nullptr, 16);
        const std::uintptr_t end = std::stoull(range.substr(dash + 1), nullptr, 16);
        if (end > start && madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            ++released;
    }
    return released;
}

} // namespace tlv
