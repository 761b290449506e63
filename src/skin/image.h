#pragma once
// A decoded picture: rows top to bottom, each pixel 0xFFRRGGBB (the layout of QImage::Format_RGB32,
// so forms can wrap the pixels without copying).
#include <cstdint>
#include <vector>

namespace tlv {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; // width * height entries

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace tlv
