#pragma once
// Drawing the clock's hands straight into the window's picture: a line of a given pen width with
// round ends, as the skins' hands were drawn, touching only the pixels inside a clip rectangle.
// Plain logic, so a tick costs a few rows of arithmetic instead of a general path stroker.
#include "windows/clockhands.h"

#include <cstdint>

namespace tlv {

// Pixels 0xFFRRGGBB, rows of `stride` pixels.
struct PixelView {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// The pixels a line from `from` to `to` may touch with this pen.
PixelRect lineBounds(HandPoint from, HandPoint to, int penWidth);

// A pen of width 0 or 1 draws a one-pixel line that leaves out its last point; a wider pen covers
// every pixel whose centre lies within half the width of the line, round at both ends (an even
// width sits half a pixel up and left, so it is exactly that many pixels across).
void drawLine(PixelView view, HandPoint from, HandPoint to, int penWidth, std::uint32_t color,
              PixelRect clip);

} // namespace tlv
