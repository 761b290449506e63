/*
 * Converts skin values into Qt values for painting, and back again. Colours and fonts are mapped
 * both ways, and decoded Images become QImages. Transparency comes in two kinds. transparentImage
 * clears every pixel that matches the bottom-left corner's colour. outlinedImage clears every
 * pixel whose shape key matches the top-left pixel's key. Both share withClearedPixels, and every
 * converter first checks the picture with usable, so a malformed Image gives a null QImage instead
 * of reading past its pixel buffer.
 */
#include "skin/skindraw.h"

#include "skin/shape.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cstdint>

namespace tlv {

namespace {

// The classic Windows scheme, indexed by system colour number, as 0xRRGGBB.
constexpr std::array<std::uint32_t, 31> kSystemColors{
    0xD4D0C8, 0x3A6EA5, 0x0A246A, 0x808080, 0xD4D0C8, 0xFFFFFF, 0x000000, 0x000000,
    0x000000, 0xFFFFFF, 0xD4D0C8, 0xD4D0C8, 0x808080, 0x0A246A, 0xFFFFFF, 0xD4D0C8,
    0x808080, 0x808080, 0x000000, 0xD4D0C8, 0xFFFFFF, 0x404040, 0xD4D0C8, 0x000000,
    0xFFFFE1, 0xB5B5B5, 0x000080, 0xA6CAF0, 0xC0C0C0, 0x316AC5, 0xD4D0C8};

// An ARGB copy in which `cleared` decides, per opaque pixel, what becomes transparent.
template <class Cleared> QImage withClearedPixels(const Image& picture, Cleared cleared) {
    // Callers must pass a usable picture, because every row is read as width pixels from the flat
    // buffer. A pixel the predicate picks becomes 0, which is fully transparent. Any other pixel
    // has its top byte forced to 0xFF, so whatever alpha it carried is ignored.
    QImage result(picture.width, picture.height, QImage::Format_ARGB32);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint32_t* from = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
        auto* to = reinterpret_cast<QRgb*>(result.scanLine(y));
        for (int x = 0; x < picture.width; ++x) to[x] = cleared(from[x]) ? 0u : (from[x] | 0xFF000000u);
    }
    return result;
}

// The buffer must hold at least width × height pixels, multiplied in size_t so large sides do not
// overflow int.
bool usable(const Image& picture) {
    return !picture.empty() &&
           picture.pixels.size() >= static_cast<std::size_t>(picture.width) * picture.height;
}

} // namespace

// The two special values are checked first, before the system-colour test on the top byte.
QColor skinColor(SkinColor color) {
    if (color == kColorNone) return QColor(0, 0, 0, 0);
    if (color == kColorDefault) return QColor(0, 0, 0);
    const auto value = static_cast<std::uint32_t>(color);
    // A top byte of 0xFF marks a system colour, and its low 24 bits are the index. An index
    // outside the 31-entry table gives black.
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const std::uint32_t number = value & 0xFFFFFFu;
        const std::uint32_t rgb = number < kSystemColors.size() ? kSystemColors[number] : 0x000000;
        return QColor::fromRgb(static_cast<QRgb>(rgb));
    }
    // A plain value is 0x00BBGGRR, so red is the low byte. For example, 0x0000FF gives red 255,
    // green 0, blue 0. Any top byte other than 0xFF is ignored here.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

SkinColor toSkinColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return rgbColor(rgb.red(), rgb.green(), rgb.blue());
}

QFont skinFont(const SkinFont& font) {
    QFont result(QString::fromStdString(font.name));
    result.setBold(font.style & fsBold);
    result.setItalic(font.style & fsItalic);
    result.setUnderline(font.style & fsUnderline);
    result.setStrikeOut(font.style & fsStrikeOut);
    if (font.pitch == FontPitch::fpFixed) result.setFixedPitch(true);
    if (font.height < 0) {
        // A negative height is the character height, used directly as the pixel size.
        result.setPixelSize(-font.height);
    } else if (font.height > 0) {
        // A cell height: scale the em size so that the line height matches it.
        result.setPixelSize(font.height);
        const int cell = QFontMetrics(result).height();
        // Worked example: for height 16 with a measured cell of 19, the size becomes 16 × 16 / 19
        // = 13, using integer division. A height of zero leaves the family's default size.
        if (cell > 0) result.setPixelSize(qMax(1, font.height * font.height / cell));
    }
    return result;
}

SkinFont toSkinFont(const QFont& font, const SkinFont& base) {
    SkinFont result = base;
    result.name = font.family().toStdString();
    // Point sizes become pixels at 96 per inch, so 12 pt gives 16 px. The stored height is always
    // negative and at least 1 in size.
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : qRound(font.pointSizeF() * 96.0 / 72.0);
    result.height = -qMax(1, pixels);
    result.style = (font.bold() ? unsigned{fsBold} : 0u) | (font.italic() ? unsigned{fsItalic} : 0u) |
                   (font.underline() ? unsigned{fsUnderline} : 0u) |
                   (font.strikeOut() ? unsigned{fsStrikeOut} : 0u);
    return result;
}

QImage toQImage(const Image& picture) {
    if (!usable(picture)) return QImage();
    QImage result(picture.width, picture.height, QImage::Format_RGB32);
    for (int y = 0; y < picture.height; ++y)
        std::copy_n(picture.pixels.data() + static_cast<std::size_t>(y) * picture.width, picture.width,
                    reinterpret_cast<QRgb*>(result.scanLine(y)));
    return result;
}

QImage transparentImage(const Image& picture) {
    if (!usable(picture)) return QImage();
    // The key is the bottom-left pixel's RGB with its alpha left out. Matching pixels anywhere in
    // the picture are cleared, not only those near the edges.
    const std::uint32_t corner = picture.at(0, picture.height - 1) & 0xFFFFFFu;
    return withClearedPixels(picture,
                             [corner](std::uint32_t pixel) { return (pixel & 0xFFFFFFu) == corner; });
}

void scalePicturesSmoothly(QPainter& painter) {
    // The device may be null, so it is checked before its ratio is read.
    if (painter.device() && painter.device()->devicePixelRatioF() != 1.0)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

void drawTransparent(QPainter& painter, QPoint at, const Image& picture) {
    const QImage image = transparentImage(picture);
    // An unusable picture draws nothing.
    if (image.isNull()) return;
    scalePicturesSmoothly(painter);
    painter.drawImage(at, image);
}

QImage outlinedImage(const Image& picture) {
    if (!usable(picture)) return QImage();
    const int key = shapeKey(picture.pixels[0]);
    bool any = false;
    QImage result = withClearedPixels(picture, [&](std::uint32_t pixel) {
        const bool cut = shapeKey(pixel) == key;
        // Records whether any pixel survives, because a picture made wholly of the key would
        // otherwise come back entirely transparent.
        any = any || !cut;
        return cut;
    });
    // Nothing kept: the window shows its whole rectangle.
    return any ? result : toQImage(picture).convertToFormat(QImage::Format_ARGB32);
}

} // namespace tlv
