#pragma once
// The converted wallpaper pictures in the program folder. Desktops ignore a wallpaper setting set
// again to the path it already holds, so every change writes a file of its own name
// (paper-<milliseconds>.bmp beside the configured paper.bmp); the newest two stay, since the
// desktop may still be reading the one before, and older ones are removed.
#include <cstdint>
#include <filesystem>

namespace tlv {

class ConvertedPictures {
public:
    // `base` names the folder, the stem and the extension: <folder>/paper.bmp.
    explicit ConvertedPictures(std::filesystem::path base) : base_(std::move(base)) {}

    // A name no earlier change of this folder has used: later than the newest file there and than
    // the last name given, whatever the clock says.
    std::filesystem::path nextFile(std::uint64_t nowMilliseconds);
    // Removes the converted pictures older than the newest `keep`, the plain base name included
    // (it is the oldest of all). Files that cannot be removed are left.
    void removeOlder(int keep) const;

    const std::filesystem::path& base() const { return base_; }

private:
    // The stamp of a converted picture's name, or nothing for other files (-1).
    long long stampOf(const std::filesystem::path& file) const;

    std::filesystem::path base_;
    std::uint64_t last_ = 0;
};

} // namespace tlv
