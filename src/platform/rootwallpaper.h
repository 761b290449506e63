#pragma once
// The desktop wallpaper where no desktop environment keeps one: the picture scaled to the screen
// and made the X root window's background pixmap, announced in _XROOTPMAP_ID and
// ESETROOT_PMAP_ID for programs that draw pseudo-transparency.
#include <filesystem>

namespace tlv {

// False when there is no X display or the picture cannot be read (BMP or JPEG).
bool setRootWindowWallpaper(const std::filesystem::path& picture);

} // namespace tlv
