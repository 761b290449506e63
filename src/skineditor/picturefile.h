#pragma once
// A picture file chosen for a skin element: BMP or JPEG, told apart by its first bytes and
// decoded once, so a damaged file is refused before it reaches the skin. Plain logic.
#include "skin/skinobjects.h"

#include <filesystem>

namespace tlv {

// Throws PictureError (not a picture we can show) or SkinError (the file cannot be read).
SkinPicture loadPictureFile(const std::filesystem::path& path);

} // namespace tlv
