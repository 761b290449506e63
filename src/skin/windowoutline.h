#pragma once
// Cuts a window to the outline of its picture: what has the colour of the top-left pixel is left
// out, in no more rectangles than the X server takes in one request. The tray date tip takes its
// shape this way.
#include "skin/image.h"

class QWidget;

namespace tlv {

void cutWindowToPicture(QWidget* window, const Image& picture);

} // namespace tlv
