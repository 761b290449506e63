#pragma once
// The four nested display objects a skin is made of: a picture box, a text label, a colour swatch
// and a gauge bar, with the values each has when created. Members are named after the properties
// they are stored under in a skin file ("Left", "Font.Color", "Brush.Color", "BarColor" …).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tlv {

// 0x00BBGGRR for an RGB colour (red in the low byte), 0xFF0000nn for system colour nn.
using SkinColor = std::int32_t;

inline constexpr SkinColor kColorWhite = 0x00FFFFFF;
inline constexpr SkinColor kColorNone = 0x1FFFFFFF;
inline constexpr SkinColor kColorDefault = 0x20000000;
inline constexpr SkinColor systemColor(int number) {
    return static_cast<SkinColor>(0xFF000000u | number);
}
inline constexpr SkinColor kColorWindowText = systemColor(8);
inline constexpr SkinColor kColorHighlight = systemColor(13);
inline constexpr SkinColor rgbColor(int red, int green, int blue) {
    return red | green << 8 | blue << 16;
}

// Identifier of a colour ("clRed", "clHighlight"), or nothing when the value has none.
std::optional<std::string_view> colorToIdent(SkinColor color);
// Identifiers compare without regard to case, as the file format does.
std::optional<SkinColor> identToColor(std::string_view ident);

// Character sets of "Font.Charset" ("DEFAULT_CHARSET" 1, "GB2312_CHARSET" 134 …).
inline constexpr int kDefaultCharset = 1;
inline constexpr int kGb2312Charset = 134;
std::optional<std::string_view> charsetToIdent(int charset);
std::optional<int> identToCharset(std::string_view ident);

enum class FontPitch { fpDefault, fpVariable, fpFixed };
std::string_view pitchToIdent(FontPitch pitch);
std::optional<FontPitch> identToPitch(std::string_view ident);

// "Font.Style" is a set; the bits follow the order of its identifiers.
enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
inline constexpr int kFontStyleCount = 4;
std::string_view fontStyleIdent(int bit); // bit 0..3
std::optional<unsigned> identToFontStyle(std::string_view ident);

// The face a label gets when its record names none; installed on every desktop we ship to.
inline constexpr std::string_view kDefaultFontName = "Noto Sans CJK SC";

struct SkinFont {
    int charset = kDefaultCharset;
    SkinColor color = kColorWindowText;
    int height = -12; // negative: height of the characters alone; positive: of the character cell
    std::string name{kDefaultFontName};
    int orientation = 0; // tenths of a degree
    FontPitch pitch = FontPitch::fpDefault;
    unsigned style = 0; // FontStyle bits

    bool operator==(const SkinFont&) const = default;
};

// "Picture.Data": the picture class named in the file and the complete picture file after it.
struct SkinPicture {
    std::string graphicClass; // "TBitmap" (a BMP file) or "TJPEGImage" (a JPEG file)
    std::string bytes;

    bool empty() const { return bytes.empty(); }
    bool operator==(const SkinPicture&) const = default;
};

// Place values every nested object keeps, so a skin is written back as it was read.
struct SkinPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const SkinPlace&) const = default;
};

// "TImage": a picture with a place and size.
struct SkinImage : SkinPlace {
    static constexpr std::string_view kClassName = "TImage";
    SkinImage() : SkinPlace{0, 0, 105, 105} {}
    SkinImage(int l, int t, int w, int h) : SkinPlace{l, t, w, h} {}
    SkinPicture picture;

    bool operator==(const SkinImage&) const = default;
};

// "TLabel": the place and font of a text. ownFont tells whether the record carried a font of its
// own; only then is the font written back.
struct SkinLabel : SkinPlace {
    static constexpr std::string_view kClassName = "TLabel";
    SkinLabel() : SkinPlace{0, 0, 65, 17} {}
    SkinFont font;
    bool ownFont = false;

    void setFont(SkinFont f) {
        font = std::move(f);
        ownFont = true;
    }

    bool operator==(const SkinLabel&) const = default;
};

// "TShape": a colour swatch.
struct SkinShape : SkinPlace {
    static constexpr std::string_view kClassName = "TShape";
    SkinShape() : SkinPlace{0, 0, 65, 65} {}
    SkinColor brushColor = kColorWhite;

    bool operator==(const SkinShape&) const = default;
};

// "TRzProgressBar": a gauge bar.
struct SkinProgressBar : SkinPlace {
    static constexpr std::string_view kClassName = "TRzProgressBar";
    SkinProgressBar() : SkinPlace{0, 0, 200, 24} {}
    SkinColor barColor = kColorHighlight;

    bool operator==(const SkinProgressBar&) const = default;
};

} // namespace tlv
