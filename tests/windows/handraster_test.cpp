/*
 * Draws lines with drawLine onto small ARGB buffers and reads each result back as rows of text.
 * The cases cover one-pixel lines, round-ended wide pens, even widths, clipping to a rectangle and
 * to the picture, extreme coordinates and pen widths, and whether lineBounds encloses every drawn
 * pixel.
 */
#include "windows/handraster.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tlv {
namespace {

// Both colours are opaque, and rows() marks only exact kInk pixels, so drawing with kBack over ink
// reads as erased.
constexpr std::uint32_t kBack = 0xFF000000, kInk = 0xFFFFFFFF;

// A small picture drawn on and read back as rows of '#' and '.'.
struct Canvas {
    int width, height;
    std::vector<std::uint32_t> pixels;
    Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, kBack) {}
    // The rows are packed, so the stride passed in equals the width.
    PixelView view() { return {pixels.data(), width, height, width}; }
    PixelRect all() const { return {0, 0, width, height}; }
    std::vector<std::string> rows() const {
        std::vector<std::string> out;
        for (int y = 0; y < height; ++y) {
            std::string row;
            for (int x = 0; x < width; ++x)
                row += pixels[static_cast<std::size_t>(y) * width + x] == kInk ? '#' : '.';
            out.push_back(row);
        }
        return out;
    }
};

TEST(HandRaster, ThinLineLeavesOutItsLastPoint) {
    Canvas c(6, 4);
    // From (0,0) to (5,2) five pixels are set, two in each of the first rows, and the end point
    // (5,2) itself stays clear.
    drawLine(c.view(), {0, 0}, {5, 2}, 1, kInk, c.all());
    EXPECT_EQ(c.rows(), (std::vector<std::string>{"##....", "..##..", "....#.", "......"}));
}

TEST(HandRaster, WidePenHasRoundEndsAndItsWidthAcross) {
    Canvas c(11, 7);
    // A 5-wide pen from x 3 to 7 on row 3 covers rows 1 to 5 and columns 1 to 9, and it leaves the
    // corners off as round ends.
    drawLine(c.view(), {3, 3}, {7, 3}, 5, kInk, c.all());
    EXPECT_EQ(c.rows(), (std::vector<std::string>{
                            "...........",
                            "..#######..",
                            ".#########.",
                            ".#########.",
                            ".#########.",
                            "..#######..",
                            "...........",
                        }));
}

TEST(HandRaster, EvenWidthIsThatManyPixelsAcross) {
    Canvas c(8, 6);
    // A 2-wide pen on y 3 covers rows 2 and 3, and across it runs from x 1 to x 5.
    drawLine(c.view(), {2, 3}, {5, 3}, 2, kInk, c.all());
    EXPECT_EQ(c.rows()[1], "........");
    EXPECT_EQ(c.rows()[2], ".#####..");
    EXPECT_EQ(c.rows()[3], ".#####..");
    EXPECT_EQ(c.rows()[4], "........");
}

TEST(HandRaster, DrawsOnlyInsideTheClipAndThePicture) {
    Canvas c(8, 8);
    drawLine(c.view(), {-20, -20}, {30, 30}, 3, kInk, {2, 2, 3, 3});
    const std::vector<std::string> rows = c.rows();
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 2 && x < 5 && y >= 2 && y < 5;
            if (!inside) {
                EXPECT_EQ(rows[y][x], '.') << x << "," << y;
            }
        }
    EXPECT_EQ(rows[3][3], '#');
    // Far outside, huge pens and long lines only touch the picture.
    Canvas d(4, 4);
    // A million-pixel pen drawn across a 4 by 4 picture fills every pixel.
    drawLine(d.view(), {-100000, 2}, {100000, 2}, 1'000'000, kInk, {-5, -5, 100, 100});
    EXPECT_EQ(d.rows(), (std::vector<std::string>(4, "####")));
    drawLine(d.view(), {-65536, -65536}, {65536, 65536}, 1, kBack, d.all());
    // The diagonal erases only where it crosses row 1, at x 1, and the rest of that row keeps its
    // ink.
    EXPECT_EQ(d.rows()[1], "#.##");
}

TEST(HandRaster, BoundsCoverTheDrawnPixels) {
    Canvas c(20, 20);
    drawLine(c.view(), {10, 10}, {4, 15}, 4, kInk, c.all());
    const PixelRect b = lineBounds({10, 10}, {4, 15}, 4);
    const std::vector<std::string> rows = c.rows();
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            if (rows[y][x] == '#') {
                EXPECT_GE(x, b.x);
                EXPECT_LT(x, b.x + b.width);
                EXPECT_GE(y, b.y);
                EXPECT_LT(y, b.y + b.height);
            }
}

} // namespace
} // namespace tlv
