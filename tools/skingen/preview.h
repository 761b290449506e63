#pragma once
#include "skins.h"

#include <QImage>

namespace skingen {

// One skin as its window would roughly show it: shape cut, sample texts at the labels' places.
QImage previewSkin(const tlv::AnySkin& skin);
// All of them on one sheet, with their file names.
QImage contactSheet(const std::vector<NamedSkin>& skins);

} // namespace skingen
