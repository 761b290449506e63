#pragma once
// Cuts a window to the outline of its picture: what has the colour of the top-left pixel is left
// out. The floating windows and the tray date tip take their shape this way.
#include "skin/image.h"

class QWidget;

namespace tlv {

void cutWindowToPicture(QWidget* window, const Image& picture);

} // namespace tlv
