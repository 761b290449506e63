#pragma once
// A picture file chosen for a skin element: BMP or JPEG, told apart by its first bytes and
// decoded once, so a file that cannot be read, is no picture, is damaged or is larger than a
// window's face may be is refused before it reaches the skin. Plain logic.
#include "skin/skinobjects.h"

#include <filesystem>

namespace tlv {

// Throws PictureError whose text says in Chinese why the file cannot be used.
SkinPicture loadPictureFile(const std::filesystem::path& path);

} // namespace tlv
