#pragma once
// Shows a window's picture on its back and cuts the window to the picture's outline: what has the
// colour of the top-left pixel is left out, in no more rectangles than the X server takes in one
// request. The floating windows and the tray date tip take their shapes this way. Where the shape
// shows through an alpha channel, the back leaves its pictures transparent outside it, this one
// and the ones it is given later.
#include "skin/image.h"

class QWidget;

namespace tlv {

class TSkinPicture;

void cutWindowToPicture(QWidget* window, TSkinPicture* back, const Image& picture);

} // namespace tlv
