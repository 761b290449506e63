/*
 * Names and prunes the converted pictures beside the base file. stampOf reads a name: the base's
 * own name is stamp 0, stem-<digits><extension> gives the digits and anything else gives -1.
 * nextFile picks a stamp above the clock, the last one handed out and every stamp on disk.
 * removeOlder sorts by stamp, newest first, and deletes everything past the first keep.
 */
#include "wallpaper/convertedpictures.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <vector>

namespace tlv {
namespace fs = std::filesystem;

long long ConvertedPictures::stampOf(const fs::path& file) const {
    const std::string name = file.filename().string();
    if (file.filename() == base_.filename()) return 0;
    const std::string prefix = base_.stem().string() + "-", suffix = base_.extension().string();
    // "paper-.bmp" is too short and gives -1. "paper-12x.bmp" fails because from_chars stops
    // before the x.
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) || !name.ends_with(suffix))
        return -1;
    const char* first = name.data() + prefix.size();
    const char* last = name.data() + name.size() - suffix.size();
    unsigned long long stamp = 0;
    const auto [end, error] = std::from_chars(first, last, stamp);
    if (error != std::errc() || end != last) return -1;
    return static_cast<long long>(stamp);
}

fs::path ConvertedPictures::nextFile(std::uint64_t nowMilliseconds) {
    // With now 1000, last_ 1500 and paper-2000.bmp on disk, the stamp becomes 2001 and the file
    // paper-2001.bmp.
    std::uint64_t stamp = std::max(nowMilliseconds, last_ + 1);
    std::error_code ec;
    for (fs::directory_iterator it(base_.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (const long long found = stampOf(it->path()); found >= 0)
            stamp = std::max(stamp, static_cast<std::uint64_t>(found) + 1);
    last_ = stamp;
    return base_.parent_path() /
           (base_.stem().string() + "-" + std::to_string(stamp) + base_.extension().string());
}

void ConvertedPictures::removeOlder(int keep) const {
    std::vector<std::pair<long long, fs::path>> found;
    std::error_code ec;
    for (fs::directory_iterator it(base_.parent_path(), ec), end; !ec && it != end; it.increment(ec))
        if (const long long stamp = stampOf(it->path()); stamp >= 0) {
            std::error_code typeError;
            if (it->is_regular_file(typeError)) found.emplace_back(stamp, it->path());
        }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // With keep 2 and stamps 3000, 2001 and 0, only paper.bmp is removed. A negative keep counts
    // as 0 and removes every converted picture.
    for (std::size_t i = static_cast<std::size_t>(std::max(keep, 0)); i < found.size(); ++i) {
        std::error_code ignored;
        fs::remove(found[i].second, ignored);
    }
}

} // namespace tlv
