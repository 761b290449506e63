#pragma once
// The wallpaper rotation: the user's picture list ("<name>paper.dat" in the data folder), the
// change run by Timerpaper and "换一张", and the three remembered indices into the list.
#include "wallpaper/convertedpictures.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tlv {

// Drops every entry whose file no longer exists and writes the list back; gives the kept list.
std::vector<std::string> PrunePaperList(const std::filesystem::path& listFile);

struct PaperIndices {
    int papercurrent = 0;
    int papernext = 0;
    int paperafternext = 0;
};

class WallpaperRotation {
public:
    // setWallpaper hands a picture file to the desktop. previews, when set, gets the entries of
    // papernext and paperafternext after a change or a redraw (the wallpaper window shows them).
    using SetWallpaper = std::function<void(const std::filesystem::path& picture)>;
    using Previews = std::function<void(const std::string& next, const std::string& afterNext)>;

    // convertedFile names the converted pictures: each change writes one of its own name beside it
    // (ConvertedPictures).
    WallpaperRotation(std::filesystem::path listFile, std::filesystem::path convertedFile,
                      SetWallpaper setWallpaper);

    // One change (TimerpaperTimer): prune, move the indices on, show the previews, apply entry
    // papercurrent. A picture that cannot be converted is dropped from the list and the change
    // goes on with the rest, so it ends after at most one try per entry. True when a picture was
    // handed to the desktop.
    bool TimerpaperTimer();

    // Draws papernext and paperafternext anew (after a deletion in the manager) and shows the
    // previews when the list is not empty.
    void redrawNext();

    const PaperIndices& indices() const { return indices_; }
    void setPreviews(Previews previews) { previews_ = std::move(previews); }
    void setListFile(std::filesystem::path listFile) { listFile_ = std::move(listFile); }
    const std::filesystem::path& listFile() const { return listFile_; }
    void setConvertedFile(std::filesystem::path file) { converted_ = ConvertedPictures(std::move(file)); }
    // For tests: a fixed sequence instead of the clock.
    void seed(std::uint32_t value) { random_.seed(value); }

private:
    // False when the entry could not be converted; it has then been removed from the list.
    bool ApplyWallpaper(std::vector<std::string>& list);
    int randomIndex(int count);
    void showPreviews(const std::vector<std::string>& list) const;

    std::filesystem::path listFile_;
    ConvertedPictures converted_;
    SetWallpaper setWallpaper_;
    Previews previews_;
    PaperIndices indices_;
    std::mt19937 random_;
};

} // namespace tlv
