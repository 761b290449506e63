#pragma once
// Skin colours and fonts as Qt values, for the floating windows that draw from a skin.
#include "skin/skinobjects.h"

#include <QColor>
#include <QFont>

namespace tlv {

// 0x00BBGGRR as it is; system colours (0xFF0000nn) as the classic Windows scheme shows them;
// "no colour" as fully transparent and "default colour" as black.
QColor skinColor(SkinColor color);

// The label's face, size and style. A negative height is the height of the characters alone, a
// positive one the height of the whole character cell, both in pixels.
QFont skinFont(const SkinFont& font);

} // namespace tlv
