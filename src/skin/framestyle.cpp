/*
 * Maps skin colour values and skin font descriptions onto QColor and QFont, using a fixed table
 * for system colours.
 */
#include "skin/framestyle.h"

#include <QFontMetrics>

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

} // namespace

QColor skinColor(SkinColor color) {
    if (color == kColorNone) return QColor(0, 0, 0, 0);
    if (color == kColorDefault) return QColor(0, 0, 0);
    const auto value = static_cast<std::uint32_t>(color);
    // A top byte of 0xFF marks a system colour. Its low 24 bits index the scheme table, and any
    // number past the table's end gives black.
    if ((value & 0xFF000000u) == 0xFF000000u) {
        const std::uint32_t number = value & 0xFFFFFFu;
        const std::uint32_t rgb = number < kSystemColors.size() ? kSystemColors[number] : 0x000000;
        return QColor::fromRgb(static_cast<QRgb>(rgb));
    }
    // Otherwise the low byte is red, the next green and the next blue. For example, 0x0000FF80
    // gives red 0x80, green 0xFF and blue 0.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

QFont skinFont(const SkinFont& font) {
    QFont result(QString::fromStdString(font.name));
    result.setBold(font.style & fsBold);
    result.setItalic(font.style & fsItalic);
    result.setUnderline(font.style & fsUnderline);
    result.setStrikeOut(font.style & fsStrikeOut);
    if (font.pitch == FontPitch::fpFixed) result.setFixedPitch(true);
    if (font.height < 0) {
        result.setPixelSize(-font.height);
    } else if (font.height > 0) {
        // A cell height: scale the em size so that the line height matches it.
        result.setPixelSize(font.height);
        const int cell = QFontMetrics(result).height();
        // Example: a cell height of 20 whose measured line height at pixel size 20 is 25 becomes
        // 20 × 20 / 25 = 16. qMax keeps the size at least 1, and a zero measurement leaves the
        // size at 20.
        if (cell > 0) result.setPixelSize(qMax(1, font.height * font.height / cell));
    }
    return result;
}

} // namespace tlv
