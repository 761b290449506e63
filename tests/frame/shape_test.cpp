#include "skin/shape.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

constexpr std::uint32_t rgb(int r, int g, int b) {
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

Image picture(int width, int height, std::uint32_t fill) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, fill)};
}

struct KeyCase {
    int r, g, b, key;
};

TEST(ShapeKey, WeighsGreenAt95Percent) {
    const KeyCase cases[] = {
        {255, 0, 255, 105},                               // magenta: 76.5 + 28.05
        {0, 111, 0, 105},                                 // 105.45
        {0, 0, 255, 28},                                  // 28.05
        {255, 255, 255, 347}, {0, 0, 0, 0}, {5, 0, 0, 2}, // 1.5 rounds to even 2
        {15, 0, 0, 4},                                    // 4.5 rounds to even 4
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(shapeKey(rgb(c.r, c.g, c.b)), c.key) << c.r << "," << c.g << "," << c.b;
}

TEST(Shape, CutsEveryPixelWithTheKeyOfTheTopLeftOne) {
    const std::uint32_t magenta = rgb(255, 0, 255);
    Image image = picture(4, 2, magenta);
    image.pixels[1] = rgb(0, 111, 0); // same key as magenta: cut
    image.pixels[2] = rgb(0, 0, 255); // pure blue: kept
    image.pixels[6] = rgb(0, 0, 255);
    image.pixels[7] = rgb(0, 0, 255);
    const std::vector<ShapeRect> expected{{2, 0, 1, 1}, {2, 1, 2, 1}};
    EXPECT_EQ(shapeRects(image), expected);
}

TEST(Shape, JoinsRowsWithTheSameRuns) {
    Image image = picture(5, 4, rgb(0, 0, 0));
    for (int y = 1; y < 4; ++y) {
        image.pixels[static_cast<std::size_t>(y) * 5 + 1] = rgb(255, 255, 255);
        image.pixels[static_cast<std::size_t>(y) * 5 + 3] = rgb(255, 255, 255);
    }
    image.pixels[3 * 5 + 4] = rgb(255, 255, 255);
    const std::vector<ShapeRect> expected{{1, 1, 1, 2}, {3, 1, 1, 2}, {1, 3, 1, 1}, {3, 3, 2, 1}};
    EXPECT_EQ(shapeRects(image), expected);
}

TEST(Shape, NoOwnShapeForOneColourOrAnEmptyPicture) {
    EXPECT_TRUE(shapeRects(picture(7, 3, rgb(10, 200, 30))).empty());
    EXPECT_TRUE(shapeRects(Image{}).empty());
}

} // namespace
} // namespace tlv
