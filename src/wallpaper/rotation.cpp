#include "wallpaper/rotation.h"

#include "skin/skinpicture.h"
#include "text/listfile.h"
#include "wallpaper/paperpicture.h"

#include <chrono>

namespace tlv {
namespace fs = std::filesystem;

namespace {

// An index drawn for a longer list (before a prune) wraps into the list as it is now.
int inRange(int index, int count) {
    return count <= 0 || index < 0 ? 0 : index % count;
}

std::vector<std::string> readList(const fs::path& listFile) {
    std::error_code ec;
    if (!fs::exists(listFile, ec)) return {};
    return readListFile(listFile);
}

} // namespace

std::vector<std::string> PrunePaperList(const fs::path& listFile) {
    std::vector<std::string> list = readList(listFile);
    const std::size_t before = list.size();
    std::erase_if(list, [](const std::string& entry) {
        std::error_code ec;
        return entry.empty() || !fs::exists(fs::u8path(entry), ec);
    });
    if (list.size() != before) writeListFile(listFile, list);
    return list;
}

WallpaperRotation::WallpaperRotation(fs::path listFile, fs::path convertedFile, SetWallpaper setWallpaper)
    : listFile_(std::move(listFile)), converted_(std::move(convertedFile)),
      setWallpaper_(std::move(setWallpaper)),
      // Seeded once from the clock; a Mersenne twister needs no reseeding to stay uniform.
      random_(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

bool WallpaperRotation::TimerpaperTimer() {
    // Each failed try removes one entry, so the loop ends at the latest with an empty list.
    for (;;) {
        std::vector<std::string> list = PrunePaperList(listFile_);
        const int count = static_cast<int>(list.size());
        if (count == 0) return false;
        indices_.papercurrent = inRange(indices_.papernext, count);
        indices_.papernext = inRange(indices_.paperafternext, count);
        indices_.paperafternext = randomIndex(count);
        showPreviews(list);
        if (ApplyWallpaper(list)) return true;
    }
}

bool WallpaperRotation::ApplyWallpaper(std::vector<std::string>& list) {
    const auto index = static_cast<std::size_t>(indices_.papercurrent);
    fs::path picture = fs::u8path(list[index]);
    try {
        if (needsConversion(picture)) {
            const std::string bitmap = encodeBmp(decodeWallpaper(picture));
            const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                std::chrono::system_clock::now().time_since_epoch());
            const fs::path file = converted_.nextFile(static_cast<std::uint64_t>(now.count()));
            writeFileAtomically(file, bitmap);
            // The one before stays: the desktop may still be reading it.
            converted_.removeOlder(2);
            picture = file;
        } else if (std::error_code ec; !fs::is_regular_file(picture, ec)) {
            // A folder or a pipe under a picture's name would reach the desktop as its wallpaper.
            throw PictureError("不是图片文件: " + list[index]);
        }
    } catch (const std::exception&) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        writeListFile(listFile_, list);
        return false;
    }
    setWallpaper_(picture);
    return true;
}

void WallpaperRotation::redrawNext() {
    const std::vector<std::string> list = readList(listFile_);
    const int count = static_cast<int>(list.size());
    indices_.papernext = randomIndex(count);
    indices_.paperafternext = randomIndex(count);
    if (count > 0) showPreviews(list);
}

int WallpaperRotation::randomIndex(int count) {
    if (count <= 0) return 0;
    return std::uniform_int_distribution<int>(0, count - 1)(random_);
}

void WallpaperRotation::showPreviews(const std::vector<std::string>& list) const {
    if (!previews_) return;
    const int count = static_cast<int>(list.size());
    previews_(list[static_cast<std::size_t>(inRange(indices_.papernext, count))],
              list[static_cast<std::size_t>(inRange(indices_.paperafternext, count))]);
}

} // namespace tlv
