#pragma once
// The outline of a floating window, cut out of its background picture: every pixel whose key
// differs from the key of the top-left pixel belongs to the window. Plain logic; the frame turns
// the rectangles into a window mask.
#include "skin/image.h"

#include <cstdint>
#include <vector>

namespace tlv {

// Key of a 0xFFRRGGBB pixel: round(green × 0.95 + red × 0.3 + blue × 0.11) in double precision,
// halves to the even neighbour. The green weight of 0.95 is what skins were made against.
int shapeKey(std::uint32_t pixel);

// One run of kept pixels, [x, x + width) on the rows [y, y + height).
struct ShapeRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const ShapeRect&) const = default;
};

// The kept pixels as the runs of each row, sorted by row then column. Neighbouring rows with the
// same runs are joined into taller rectangles, so the list is a valid banded region as it stands.
// An empty list means no shape of its own: the picture is empty, or every pixel shares the key of
// the top-left one, and the window shows its whole rectangle.
std::vector<ShapeRect> shapeRects(const Image& picture);

} // namespace tlv
