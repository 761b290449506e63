#pragma once
// The desktop wallpaper where no desktop environment keeps one: the picture scaled to the screen
// and made the X root window's background pixmap, announced in _XROOTPMAP_ID and
// ESETROOT_PMAP_ID for programs that draw pseudo-transparency.
#include <QImage>

#include <filesystem>
#include <functional>

namespace tlv {

// Reads a picture file (a null image or an exception when it cannot). The layer that knows the
// wallpaper's picture formats sets it at start-up, before any wallpaper is set; it runs on a worker
// thread.
using WallpaperPictureReader = std::function<QImage(const std::filesystem::path& file)>;
void setWallpaperPictureReader(WallpaperPictureReader reader);

// False when there is no X display, no reader or the picture cannot be read.
bool setRootWindowWallpaper(const std::filesystem::path& picture);

} // namespace tlv
