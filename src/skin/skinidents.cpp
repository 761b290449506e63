// Identifier tables of colours, character sets, pitches and font styles, both ways.
#include "skin/skinobjects.h"
#include "skin/skinstream.h"

#include <array>
#include <utility>

namespace tlv {
namespace {

using skinstream::equalsIgnoringCase;

template <class Value, std::size_t N>
std::optional<std::string_view> findIdent(const std::array<std::pair<std::string_view, Value>, N>& table,
                                          Value value) {
    // A linear scan where the first entry holding the value wins.
    for (const auto& [ident, v] : table)
        if (v == value) return ident;
    return std::nullopt;
}

template <class Value, std::size_t N>
std::optional<Value> findValue(const std::array<std::pair<std::string_view, Value>, N>& table,
                               std::string_view ident) {
    // Identifiers match regardless of case.
    for (const auto& [name, v] : table)
        if (equalsIgnoringCase(name, ident)) return v;
    return std::nullopt;
}

constexpr SkinColor sys(int n) {
    return systemColor(n);
}

// Plain colours are 0x00BBGGRR values, and system colours are built from their number. Number 25
// has no entry, so colorToIdent finds nothing for it.
constexpr std::array<std::pair<std::string_view, SkinColor>, 52> kColors{{
    {"clBlack", 0x000000},
    {"clMaroon", 0x000080},
    {"clGreen", 0x008000},
    {"clOlive", 0x008080},
    {"clNavy", 0x800000},
    {"clPurple", 0x800080},
    {"clTeal", 0x808000},
    {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},
    {"clRed", 0x0000FF},
    {"clLime", 0x00FF00},
    {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},
    {"clFuchsia", 0xFF00FF},
    {"clAqua", 0xFFFF00},
    {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0},
    {"clSkyBlue", 0xF0CAA6},
    {"clCream", 0xF0FBFF},
    {"clMedGray", 0xA4A0A0},
    {"clNone", kColorNone},
    {"clDefault", kColorDefault},
    {"clScrollBar", sys(0)},
    {"clBackground", sys(1)},
    {"clActiveCaption", sys(2)},
    {"clInactiveCaption", sys(3)},
    {"clMenu", sys(4)},
    {"clWindow", sys(5)},
    {"clWindowFrame", sys(6)},
    {"clMenuText", sys(7)},
    {"clWindowText", sys(8)},
    {"clCaptionText", sys(9)},
    {"clActiveBorder", sys(10)},
    {"clInactiveBorder", sys(11)},
    {"clAppWorkSpace", sys(12)},
    {"clHighlight", sys(13)},
    {"clHighlightText", sys(14)},
    {"clBtnFace", sys(15)},
    {"clBtnShadow", sys(16)},
    {"clGrayText", sys(17)},
    {"clBtnText", sys(18)},
    {"clInactiveCaptionText", sys(19)},
    {"clBtnHighlight", sys(20)},
    {"cl3DDkShadow", sys(21)},
    {"cl3DLight", sys(22)},
    {"clInfoText", sys(23)},
    {"clInfoBk", sys(24)},
    {"clHotLight", sys(26)},
    {"clGradientActiveCaption", sys(27)},
    {"clGradientInactiveCaption", sys(28)},
    {"clMenuHighlight", sys(29)},
    {"clMenuBar", sys(30)},
}};

// Charset numbers missing from this table have no identifier, and the lookup returns nothing for
// them.
constexpr std::array<std::pair<std::string_view, int>, 18> kCharsets{{
    {"ANSI_CHARSET", 0},
    {"DEFAULT_CHARSET", 1},
    {"SYMBOL_CHARSET", 2},
    {"MAC_CHARSET", 77},
    {"SHIFTJIS_CHARSET", 128},
    {"HANGEUL_CHARSET", 129},
    {"JOHAB_CHARSET", 130},
    {"GB2312_CHARSET", 134},
    {"CHINESEBIG5_CHARSET", 136},
    {"GREEK_CHARSET", 161},
    {"TURKISH_CHARSET", 162},
    {"HEBREW_CHARSET", 177},
    {"ARABIC_CHARSET", 178},
    {"BALTIC_CHARSET", 186},
    {"RUSSIAN_CHARSET", 204},
    {"THAI_CHARSET", 222},
    {"EASTEUROPE_CHARSET", 238},
    {"OEM_CHARSET", 255},
}};

constexpr std::array<std::pair<std::string_view, FontPitch>, 3> kPitches{{
    {"fpDefault", FontPitch::fpDefault},
    {"fpVariable", FontPitch::fpVariable},
    {"fpFixed", FontPitch::fpFixed},
}};

// Entry i must be the style of bit i, because fontStyleIdent indexes by bit number and the JSON
// dump walks the bits with 1u << bit.
constexpr std::array<std::pair<std::string_view, unsigned>, kFontStyleCount> kStyles{{
    {"fsBold", fsBold},
    {"fsItalic", fsItalic},
    {"fsUnderline", fsUnderline},
    {"fsStrikeOut", fsStrikeOut},
}};

} // namespace

std::optional<std::string_view> colorToIdent(SkinColor color) {
    return findIdent(kColors, color);
}
std::optional<SkinColor> identToColor(std::string_view ident) {
    return findValue(kColors, ident);
}

std::optional<std::string_view> charsetToIdent(int charset) {
    return findIdent(kCharsets, charset);
}
std::optional<int> identToCharset(std::string_view ident) {
    return findValue(kCharsets, ident);
}

std::string_view pitchToIdent(FontPitch pitch) {
    // The lookup is dereferenced without a check, so the pitch must be one of the three entries.
    return *findIdent(kPitches, pitch);
}
std::optional<FontPitch> identToPitch(std::string_view ident) {
    return findValue(kPitches, ident);
}

std::string_view fontStyleIdent(int bit) {
    // The bit must lie from 0 to kFontStyleCount − 1.
    return kStyles[static_cast<std::size_t>(bit)].first;
}
std::optional<unsigned> identToFontStyle(std::string_view ident) {
    return findValue(kStyles, ident);
}

} // namespace tlv
