#pragma once
// Wallpaper pictures from disk: which files are converted before the desktop gets them, and the
// decoding of JPEG, PNG and BMP files into pixels. Damaged files give a PictureError.
#include "skin/image.h"

#include <cstdint>
#include <filesystem>

namespace tlv {

// Pictures larger than this are refused unread.
inline constexpr std::uintmax_t kMaxWallpaperFileBytes = 256u << 20;

// JPEG and PNG files (".jpg", ".jpeg", ".png" in any letter case) are converted to a bitmap
// first; everything else is handed to the desktop as it is.
bool needsConversion(const std::filesystem::path& picture);

// Decodes a JPEG, PNG or BMP file, chosen by its first bytes. Only regular files are read.
Image decodeWallpaper(const std::filesystem::path& picture);

// PNG of any colour type, composed over black when it has transparency.
Image decodePng(std::string_view file);

} // namespace tlv
