/*
 * Covers the shape code's chain. shapeKey weighs a colour into one number. shapeRects cuts every
 * pixel whose key matches the top-left pixel's and joins identical rows of kept runs into
 * rectangles. boundedOutline caps that list's length while still covering every kept pixel, in the
 * banded order checked below.
 */
#include "skin/shape.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace tlv {
namespace {

// Packs an opaque pixel as 0xAARRGGBB with the alpha byte full.
constexpr std::uint32_t rgb(int r, int g, int b) {
    return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
           static_cast<std::uint32_t>(b);
}

// Row-major pixels; the width is widened to size_t before multiplying.
Image picture(int width, int height, std::uint32_t fill) {
    return {width, height, std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, fill)};
}

struct KeyCase {
    int r, g, b, key;
};

// The keys fit round(0.3 r + 0.95 g + 0.11 b), with halves going to the even neighbour; white
// gives 76.5 + 242.25 + 28.05 = 346.8, so 347.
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

// The top-left pixel is magenta (key 105), so the green pixel at 1,0 is cut too; row 0 keeps x 2
// and row 1 keeps x 2 to 3, different runs, so two rectangles.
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

// Rows 1 and 2 both keep x 1 and x 3 and join into height-2 rectangles; row 3 also keeps x 4, so
// its runs differ and it stands alone.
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

// Kept pixels are black on a magenta ground.
constexpr std::uint32_t kGround = rgb(255, 0, 255);
constexpr std::uint32_t kKept = rgb(0, 0, 0);

// Each row starts at x (y + 1) % 2, so the top-left pixel stays ground and sets the key that is
// cut.
Image checkerboard(int width, int height) {
    Image image = picture(width, height, kGround);
    for (int y = 0; y < height; ++y)
        for (int x = (y + 1) % 2; x < width; x += 2)
            image.pixels[static_cast<std::size_t>(y) * width + x] = kKept;
    return image;
}

Image noise(int width, int height) {
    Image image = picture(width, height, kGround);
    // A fixed seed gives the same picture on every run; the loop starting at 1 keeps pixel 0 as
    // ground.
    std::mt19937 random(7);
    for (std::size_t i = 1; i < image.pixels.size(); ++i)
        if (random() % 2) image.pixels[i] = kKept;
    return image;
}

Image diagonal(int side) {
    Image image = picture(side, side, kGround);
    // One kept pixel per row from row 1, each at a different x, so no rows join: side − 1
    // rectangles, 299 for side 300.
    for (int i = 1; i < side; ++i) image.pixels[static_cast<std::size_t>(i) * side + i] = kKept;
    return image;
}

// An outline of rectangles inside the picture, banded and sorted as the X server takes them, that
// holds every kept pixel. No rectangle at all shows the whole window, which holds them too.
void expectCoversKeptPixels(const Image& image, const std::vector<ShapeRect>& outline) {
    if (outline.empty()) return;
    std::vector<char> covered(image.pixels.size(), 0);
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const ShapeRect& r = outline[i];
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= image.width &&
                    r.y + r.height <= image.height)
            << "rectangle " << i << " leaves the picture";
        if (i > 0) {
            const ShapeRect& p = outline[i - 1];
            // Within a band, rectangles share y and height and go left to right without overlap; a
            // new band starts at or below the previous one's bottom.
            const bool sameBand = p.y == r.y && p.height == r.height && p.x + p.width <= r.x;
            ASSERT_TRUE(sameBand || r.y >= p.y + p.height) << "rectangle " << i << " is out of band order";
        }
        for (int y = r.y; y < r.y + r.height; ++y)
            for (int x = r.x; x < r.x + r.width; ++x)
                covered[static_cast<std::size_t>(y) * image.width + x] = 1;
    }
    std::size_t i = 0;
    while (i < image.pixels.size() && (image.pixels[i] != kKept || covered[i])) ++i;
    EXPECT_EQ(i, image.pixels.size()) << "pixel " << i % image.width << "," << i / image.width << " is cut";
}

struct OutlineCase {
    std::string name;
    Image image;
    std::size_t maxRects;
};

TEST(BoundedOutline, StaysWithinTheLimitAndKeepsEveryKeptPixel) {
    // Only the top-left pixel is ground, so the exact shape has two rectangles, row 0 from x 1 and
    // rows 1 to 39 whole, and a limit of 1 must cover both.
    Image nearlyFull = picture(50, 40, kKept);
    nearlyFull.pixels[0] = kGround;
    const OutlineCase cases[] = {
        {"checkerboard of the hostile skin", checkerboard(2560, 1800), kMaxShapeRects},
        {"noise", noise(1000, 700), kMaxShapeRects},
        {"more rows of runs than the limit", diagonal(300), 16},
        {"nearly full", nearlyFull, 1},
        {"one colour", picture(64, 64, kKept), 4},
        {"empty", Image{}, 4},
    };
    for (const OutlineCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<ShapeRect> outline = boundedOutline(c.image, c.maxRects);
        EXPECT_LE(outline.size(), c.maxRects);
        expectCoversKeptPixels(c.image, outline);
    }
}

TEST(BoundedOutline, IsExactWithinTheLimit) {
    const Image image = diagonal(300);
    // The diagonal's 299 rectangles are expected back unchanged at the default limit.
    EXPECT_EQ(boundedOutline(image), shapeRects(image));
}

TEST(BoundedOutline, ClosesTheNarrowestGapsFirst) {
    // Two runs a row a pixel apart, a wide gap, then a third: one gap closed is enough for two.
    Image image = picture(20, 4, kGround);
    for (int y = 1; y < 4; ++y)
        for (int x : {1, 3, 15}) image.pixels[static_cast<std::size_t>(y) * 20 + x] = kKept;
    // The one-pixel gap between x 1 and 3 is closed, giving x 1 to 3, while the eleven-pixel gap
    // before x 15 stays open.
    const std::vector<ShapeRect> expected{{1, 1, 3, 3}, {15, 1, 1, 3}};
    EXPECT_EQ(boundedOutline(image, 2), expected);
}

} // namespace
} // namespace tlv
