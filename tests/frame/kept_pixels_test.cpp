/*
 * Checks keptPixels, which keeps a picture's pixels inside a region and leaves every pixel outside
 * it fully transparent; an empty region means no shape, so the picture comes back unchanged,
 * alpha-free format included.
 */
#include "skin/frameshape.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

// A window that shows its shape through an alpha channel: outside the shape nothing is left.
TEST(KeptPixels, LeavesOnlyTheShapeOpaque) {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(QColor(200, 30, 40));
    // A plus sign: columns 1 and 2 on every row joined with all of row 1, so only the four corners
    // fall outside.
    const QRegion shape = QRegion(1, 0, 2, 3) + QRegion(0, 1, 4, 1);
    const QImage kept = keptPixels(picture, shape);
    ASSERT_EQ(kept.size(), picture.size());
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            const QRgb pixel = kept.pixel(x, y);
            if (shape.contains(QPoint(x, y)))
                EXPECT_EQ(pixel, qRgb(200, 30, 40)) << x << "," << y;
            else
                EXPECT_EQ(qAlpha(pixel), 0) << x << "," << y;
        }
}

TEST(KeptPixels, AnEmptyShapeKeepsThePictureAsItIs) {
    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(QColor(1, 2, 3));
    const QImage kept = keptPixels(picture, QRegion());
    EXPECT_EQ(kept.format(), QImage::Format_RGB32);
    EXPECT_EQ(kept, picture);
}

} // namespace
} // namespace tlv
