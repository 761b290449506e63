#pragma once
// The outline of a floating window, cut out of its background picture: every pixel whose key
// differs from the key of the top-left pixel belongs to the window. Plain logic; the frame turns
// the rectangles into a window mask.
#include "skin/image.h"

#include <cstddef>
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

// One request of rectangles must stay within the X server's request limit for any skin (a
// checkerboard has a rectangle for every other pixel); the skins we know need a few hundred.
inline constexpr std::size_t kMaxShapeRects = 8192;

// The outline as shapeRects gives it, in at most maxRects rectangles. An outline of more is
// coarsened: gaps between the runs of a row are closed, the narrowest first, until it fits; if one
// run a row is still too many, neighbouring bands are joined. An X server handed millions of
// rectangles in any form (a list or a bitmap) stalls for minutes or dies. Coarsening only adds
// pixels, so every kept pixel stays part of the window; an outline within the limit is exact.
std::vector<ShapeRect> boundedOutline(const Image& picture, std::size_t maxRects = kMaxShapeRects);

} // namespace tlv
