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

// The picture with its pixels outside the shape fully transparent, for a window that shows its
// shape through an alpha channel. An empty shape keeps every pixel.
QImage keptPixels(const QImage& picture, const QRegion& shape);

} // namespace tlv
