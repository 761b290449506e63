#pragma once
// The window mask of a floating window from the kept runs of its picture.
#include "skin/shape.h"

#include <QImage>
#include <QRegion>

#include <vector>

namespace tlv {

// The rectangles as one region, built in a single pass (they are already banded and sorted).
// An empty list gives an empty region: no shape of its own.
QRegion shapeRegion(const std::vector<ShapeRect>& rects);

// An outline of more rectangles than this goes to the X server as a 1-bit picture instead: one
// request of rectangles must stay within the server's request limit for any skin (a checkerboard
// has a rectangle for every other pixel).
inline constexpr std::size_t kMaxShapeRects = 8192;

// The outline of the picture in at most maxRects rectangles. An outline of more (a checkerboard
// has one for every other pixel) is coarsened: gaps between runs of a row are closed, the
// narrowest first, until it fits. An X server handed millions of rectangles in any form (a list or
// a bitmap) stalls for minutes or dies; the skins we know need a few hundred.
std::vector<ShapeRect> boundedOutline(const Image& picture, std::size_t maxRects = kMaxShapeRects);

// The rectangles as a 1-bit mask of that size (Format_MonoLSB, 1 = part of the window).
QImage shapeMask(const std::vector<ShapeRect>& rects, QSize size);

} // namespace tlv
