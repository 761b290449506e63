// Skin colours, fonts and pictures as Qt draws them.
#include "skin/skindraw.h"

#include <QPainter>
#include <QTest>

using namespace tlv;

namespace {

// A 3 × 2 picture; the corners named are what the drawing functions look at.
Image picture(std::uint32_t topLeft, std::uint32_t bottomLeft, std::uint32_t other) {
    // Pixels are row-major, so (0,0) and (2,0) hold topLeft, (0,1) and (2,1) hold bottomLeft, and
    // column 1 holds other in both rows.
    Image image;
    image.width = 3;
    image.height = 2;
    image.pixels = {topLeft, other, topLeft, bottomLeft, other, bottomLeft};
    return image;
}

} // namespace

class SkinDrawTest : public QObject {
    Q_OBJECT
private slots:
    // A skin colour is 0x00BBGGRR, so 0x00336699 is red 0x99, green 0x66, blue 0x33. A high byte
    // of 0xFF marks a system colour numbered by the low byte: 0x08 is window text (black), 0x18 is
    // the info background (FFFFE1), and an unknown number such as 0xF0 falls back to black.
    void colours_data() {
        QTest::addColumn<SkinColor>("skin");
        QTest::addColumn<QColor>("qt");
        QTest::newRow("plain BGR") << SkinColor{0x00336699} << QColor(0x99, 0x66, 0x33);
        QTest::newRow("window text") << SkinColor(0xFF000008) << QColor(0, 0, 0);
        QTest::newRow("info background") << SkinColor(0xFF000018) << QColor(0xFF, 0xFF, 0xE1);
        QTest::newRow("unknown system colour") << SkinColor(0xFF0000F0) << QColor(0, 0, 0);
        // kColorNone is the one value that comes out fully transparent.
        QTest::newRow("none") << kColorNone << QColor(0, 0, 0, 0);
        QTest::newRow("default") << kColorDefault << QColor(0, 0, 0);
    }
    void colours() {
        QFETCH(SkinColor, skin);
        QFETCH(QColor, qt);
        QCOMPARE(skinColor(skin), qt);
    }

    // Packing back reverses the byte order and drops alpha, so an alpha of 7 gives the same skin
    // colour.
    void qtColourBackToSkin() {
        QCOMPARE(toSkinColor(QColor(0x12, 0x34, 0x56)), SkinColor{0x00563412});
        QCOMPARE(toSkinColor(QColor(0x12, 0x34, 0x56, 7)), SkinColor{0x00563412});
    }

    // A negative height is the character height, giving pixel size 13. A positive height is the
    // whole cell, leading included, so the chosen pixel size is smaller than 20 and the metrics
    // height stays within one pixel of 20.
    void fontHeights() {
        SkinFont font;
        font.name = "Noto Sans CJK SC";
        font.height = -13;
        font.style = fsBold | fsItalic;
        const QFont characters = skinFont(font);
        QCOMPARE(characters.pixelSize(), 13);
        QVERIFY(characters.bold() && characters.italic() && !characters.underline());
        font.height = 20;
        const QFont cell = skinFont(font);
        QVERIFY(QFontMetrics(cell).height() <= 21);
        QVERIFY(cell.pixelSize() < 20);
    }

    void pictureCopied() {
        const QImage image = toQImage(picture(0xFF010203, 0xFF040506, 0xFF070809));
        QCOMPARE(image.size(), QSize(3, 2));
        // (1,1) holds the third argument, other.
        QCOMPARE(image.pixel(1, 1), QRgb(0xFF070809));
        QVERIFY(toQImage(Image{}).isNull());
        // Fewer pixels than the sides promise: nothing is read past the end.
        QVERIFY(toQImage(Image{4, 4, {0xFF000000}}).isNull());
        // All three conversions refuse the short pixel buffer the same way, returning a null
        // image.
        QVERIFY(transparentImage(Image{4, 4, {0xFF000000}}).isNull());
        QVERIFY(outlinedImage(Image{4, 4, {0xFF000000}}).isNull());
    }

    // Every pixel with the bottom-left colour becomes fully transparent, wherever it lies. All
    // other pixels keep their colour and full alpha.
    void transparentLeavesOutTheBottomLeftColour() {
        const QImage image = transparentImage(picture(0xFFFF0000, 0xFF00FF00, 0xFF0000FF));
        QCOMPARE(qAlpha(image.pixel(0, 1)), 0);
        QCOMPARE(qAlpha(image.pixel(2, 1)), 0);
        QCOMPARE(image.pixel(0, 0), QRgb(0xFFFF0000));
        QCOMPARE(image.pixel(1, 1), QRgb(0xFF0000FF));
    }

    // The keyed pixels leave the white target untouched, while column 1's blue is painted over it.
    void drawnTransparentOverABackground() {
        QImage target(3, 2, QImage::Format_RGB32);
        target.fill(Qt::white);
        QPainter painter(&target);
        drawTransparent(painter, QPoint(0, 0), picture(0xFFFF0000, 0xFF00FF00, 0xFF0000FF));
        painter.end();
        QCOMPARE(target.pixel(0, 1), QColor(Qt::white).rgb());
        QCOMPARE(target.pixel(1, 0), QRgb(0xFF0000FF));
    }

    void outlineCutsByTheTopLeftKey() {
        // Black and a red of 1 (0.3 rounds to 0) share the key 0: both are cut.
        const QImage image = outlinedImage(picture(0xFF000000, 0xFF010000, 0xFFFFFFFF));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(image.pixel(0, 1)), 0);
        QCOMPARE(image.pixel(1, 0), QRgb(0xFFFFFFFF));
    }

    // Even when every pixel shares the top-left key, nothing is cut: cutting all of it would leave
    // no window.
    void outlineOfAOneColourPictureIsTheWholePicture() {
        const QImage image = outlinedImage(picture(0xFF000000, 0xFF000000, 0xFF000000));
        QCOMPARE(qAlpha(image.pixel(1, 1)), 255);
    }
};

// A full application main, since fonts, font metrics and QPainter need a GUI application.
QTEST_MAIN(SkinDrawTest)
#include "skindraw_test.moc"
