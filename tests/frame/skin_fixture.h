/*
 * Builds small clock skins for the tests: dialPicture draws an inscribed ellipse of kDialBlue on
 * kMagenta, clockSkin wraps it as a background with hands sized from the width, and writeClockSkin
 * saves that skin to a file.
 */
#pragma once
// Small skin files for the frame's tests: a dial of any size on a magenta key colour.
#include "skin/image.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"

#include <filesystem>
#include <string>

namespace tlv::test {

inline constexpr std::uint32_t kMagenta = 0xFFFF00FF;
inline constexpr std::uint32_t kDialBlue = 0xFF2040C0;

// A filled circle touching the picture's sides, on magenta.
inline Image dialPicture(int width, int height) {
    Image image{width, height,
                std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, kMagenta)};
    const double rx = width / 2.0, ry = height / 2.0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Pixel centres are scaled to −1…1 on each axis, so the ellipse touches all four
            // sides; at width 40, x 0 gives (0.5 − 20) / 20 = −0.975.
            const double dx = (x + 0.5 - rx) / rx, dy = (y + 0.5 - ry) / ry;
            if (dx * dx + dy * dy <= 1.0) image.pixels[static_cast<std::size_t>(y) * width + x] = kDialBlue;
        }
    return image;
}

inline tqsclock clockSkin(int width, int height, const std::string& author) {
    tqsclock skin;
    // The centre rounds down for odd sizes; 90 × 70 gives 45, 35.
    skin.centerX = width / 2;
    skin.centerY = height / 2;
    // Integer division truncates: a width of 90 gives hands of 36, 22 and 40.
    skin.hand1Length = width * 2 / 5;
    skin.hand1Width = 3;
    skin.hand2Length = width / 4;
    skin.hand2Width = 5;
    skin.hand3Length = width * 9 / 20;
    skin.hand3Width = 1;
    skin.background.picture = bitmapPicture(dialPicture(width, height));
    skin.background.width = width;
    skin.background.height = height;
    skin.hand1Swatch.brushColor = rgbColor(0, 128, 0);
    skin.hand2Swatch.brushColor = rgbColor(255, 0, 0);
    skin.hand3Swatch.brushColor = rgbColor(255, 255, 0);
    skin.author = author;
    return skin;
}

inline void writeClockSkin(const std::filesystem::path& file, int width, int height,
                           const std::string& author = "测试") {
    saveSkin(file, clockSkin(width, height, author));
}

} // namespace tlv::test
