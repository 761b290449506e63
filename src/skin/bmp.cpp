// BMP files: decoding the depths in common use and writing the 24-bit form.
#include "skin/skinpicture.h"

#include <bit>
#include <cstdint>
#include <cstdlib>

namespace tlv {
namespace {

// Compression codes of the info header: uncompressed, three colour masks, and masks followed by an
// alpha mask.
constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiAlphaBitfields = 6;

[[noreturn]] void invalid(const std::string& why) {
    throw PictureError("Bitmap image is not valid: " + why);
}

// Little-endian reads over the file in which every byte read is bounds-checked and a read past the
// end throws; at() returns a raw pointer without any check, so the range must be verified before
// it is used.
class Bytes {
public:
    explicit Bytes(std::string_view data) : data_(data) {}
    std::size_t size() const { return data_.size(); }
    std::uint8_t u8(std::uint64_t at) const {
        if (at >= data_.size()) invalid("the file is cut short");
        return static_cast<std::uint8_t>(data_[static_cast<std::size_t>(at)]);
    }
    // Low byte first: bytes 0x34, 0x12 give 0x1234.
    std::uint16_t u16(std::uint64_t at) const { return static_cast<std::uint16_t>(u8(at) | u8(at + 1) << 8); }
    std::uint32_t u32(std::uint64_t at) const { return u16(at) | std::uint32_t{u16(at + 2)} << 16; }
    // The signed reading lets a negative height mark rows stored top-down.
    std::int32_t i32(std::uint64_t at) const { return static_cast<std::int32_t>(u32(at)); }
    const std::uint8_t* at(std::uint64_t offset) const {
        return reinterpret_cast<const std::uint8_t*>(data_.data()) + offset;
    }

private:
    std::string_view data_;
};

// One channel of a bit-field pixel, scaled to 0..255. Any mask is safe, also a scattered one.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint32_t max = 0;

    // shift is the position of the lowest set bit and max the mask moved down by it; mask 0x03E0
    // gives shift 5 and max 31.
    explicit Channel(std::uint32_t m) : mask(m) {
        if (mask == 0) return;
        shift = std::countr_zero(mask);
        max = mask >> shift;
    }
    // A zero mask gives 0; otherwise the field is scaled to 0..255, so with max 31 a value of 16
    // gives 16*255/31 = 131.
    std::uint32_t operator()(std::uint32_t pixel) const {
        if (max == 0) return 0;
        return static_cast<std::uint32_t>(std::uint64_t{(pixel & mask) >> shift} * 255 / max);
    }
};

} // namespace

// Reads the 12-byte core header or an info header of 40 bytes or more, checks the size limits
// before allocating, reads the palette or masks, checks the pixel area, then converts every row
// into opaque 0xAARRGGBB pixels stored top row first.
Image decodeBmp(std::string_view file, long long maxPixels, int maxSide) {
    Bytes f(file);
    // 18 bytes are needed to read the header size at offset 14.
    if (f.size() < 18 || file[0] != 'B' || file[1] != 'M') invalid("no BMP signature");
    const std::uint32_t pixelOffset = f.u32(10);
    const std::uint32_t headerSize = f.u32(14);

    std::int64_t width = 0, height = 0;
    int bpp = 0;
    std::uint32_t compression = kBiRgb, colorsUsed = 0;
    // Core headers hold unsigned 16-bit sizes and have no compression or palette count.
    const bool core = headerSize == 12;
    if (core) {
        width = f.u16(18);
        height = f.u16(20);
        bpp = f.u16(24);
    } else if (headerSize >= 40) {
        width = f.i32(18);
        height = f.i32(22);
        bpp = f.u16(28);
        compression = f.u32(30);
        colorsUsed = f.u32(46);
    } else {
        invalid("unknown header of " + std::to_string(headerSize) + " bytes");
    }

    // A height of -100 gives 100 rows read from the first stored row down.
    const bool topDown = height < 0;
    height = std::llabs(height);
    if (width <= 0 || height <= 0) invalid("no pixels");
    // Checked before any allocation; the product of two 32-bit sizes fits in 64 bits.
    if (width > maxSide || height > maxSide || width * height > maxPixels)
        throw PictureTooLarge(width, height);
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
        invalid(std::to_string(bpp) + " bits per pixel");

    // The 14-byte file header comes before the header that headerSize measures.
    const std::uint64_t afterHeader = 14 + std::uint64_t{headerSize};
    std::uint32_t masks[3] = {0, 0, 0};
    std::uint64_t paletteStart = afterHeader;
    if (compression == kBiBitfields || compression == kBiAlphaBitfields) {
        if (bpp != 16 && bpp != 32) invalid("bit fields need 16 or 32 bits per pixel");
        // Version 2 headers and later hold the masks; the plain 40-byte header is followed by them.
        std::uint64_t maskAt = headerSize >= 52 ? 14 + 40 : afterHeader;
        for (int i = 0; i < 3; ++i) masks[i] = f.u32(maskAt + 4 * i);
        // Masks that follow a plain 40-byte header push the palette on by 12 bytes, or by 16 with
        // an alpha mask.
        if (headerSize < 52) paletteStart += compression == kBiAlphaBitfields ? 16 : 12;
    } else if (compression == kBiRgb) {
        // Uncompressed 16- and 32-bit pixels use fixed 5-5-5 and 8-8-8 layouts; 16-bit 0x7FFF
        // gives white.
        if (bpp == 16) masks[0] = 0x7C00, masks[1] = 0x03E0, masks[2] = 0x001F;
        if (bpp == 32) masks[0] = 0xFF0000, masks[1] = 0xFF00, masks[2] = 0xFF;
    } else {
        invalid("compression " + std::to_string(compression) + " is not supported");
    }

    std::uint32_t palette[256] = {};
    if (bpp <= 8) {
        // Core palette entries hold blue, green, red; info entries add a fourth byte that is not
        // read.
        const std::uint64_t entrySize = core ? 3 : 4;
        // colorsUsed counts only when it is nonzero and below 2^bpp; 8 bits with colorsUsed 16
        // reads 16 entries, and never more than 256.
        std::uint64_t count = colorsUsed != 0 && colorsUsed < (1u << bpp) ? colorsUsed : (1u << bpp);
        // Some writers store fewer entries than the depth allows; the pixel offset tells.
        if (pixelOffset > paletteStart && (pixelOffset - paletteStart) / entrySize < count)
            count = (pixelOffset - paletteStart) / entrySize;
        for (std::uint64_t i = 0; i < count; ++i) {
            std::uint64_t at = paletteStart + i * entrySize;
            palette[i] =
                0xFF000000u | std::uint32_t{f.u8(at + 2)} << 16 | std::uint32_t{f.u8(at + 1)} << 8 | f.u8(at);
        }
        for (std::uint64_t i = count; i < 256; ++i) palette[i] = 0xFF000000u; // missing entries: black
    }

    // Rows are padded to a multiple of 4 bytes: width 3 at 24 bits needs 9 bytes and gets a stride
    // of 12.
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bpp + 31) / 32 * 4;
    const std::uint64_t lastRowBytes = (static_cast<std::uint64_t>(width) * bpp + 7) / 8;
    // The last row needs only its pixel bytes, not its padding; this check has to pass before at()
    // reads unchecked.
    if (pixelOffset > f.size() || f.size() - pixelOffset < stride * (height - 1) + lastRowBytes)
        invalid("the pixel data is cut short");

    Image image;
    image.width = static_cast<int>(width);
    image.height = static_cast<int>(height);
    image.pixels.resize(static_cast<std::size_t>(width * height));
    const Channel red(masks[0]), green(masks[1]), blue(masks[2]);
    for (std::int64_t y = 0; y < height; ++y) {
        const std::uint8_t* row =
            f.at(pixelOffset + stride * static_cast<std::uint64_t>(topDown ? y : height - 1 - y));
        std::uint32_t* out = image.pixels.data() + y * width;
        switch (bpp) {
        case 1:
        case 4:
        case 8: {
            // Pixels narrower than a byte are packed from the high bits: at 4 bits, x=1 uses shift
            // 8-4*2 = 0, the low nibble.
            const int perByte = 8 / bpp;
            const unsigned mask = (1u << bpp) - 1;
            for (std::int64_t x = 0; x < width; ++x) {
                unsigned shift = static_cast<unsigned>(8 - bpp * (1 + x % perByte));
                out[x] = palette[row[x / perByte] >> shift & mask];
            }
            break;
        }
        case 16:
            for (std::int64_t x = 0; x < width; ++x) {
                // 16- and 32-bit pixels are little-endian words split by the channel masks.
                std::uint32_t p = row[2 * x] | row[2 * x + 1] << 8;
                out[x] = 0xFF000000u | red(p) << 16 | green(p) << 8 | blue(p);
            }
            break;
        case 24:
            for (std::int64_t x = 0; x < width; ++x) {
                const std::uint8_t* p = row + 3 * x;
                out[x] = 0xFF000000u | std::uint32_t{p[2]} << 16 | std::uint32_t{p[1]} << 8 | p[0];
            }
            break;
        case 32:
            for (std::int64_t x = 0; x < width; ++x) {
                const std::uint8_t* b = row + 4 * x;
                std::uint32_t p = b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
                // Only the red, green and blue masks are applied; the output is always opaque.
                out[x] = 0xFF000000u | red(p) << 16 | green(p) << 8 | blue(p);
            }
            break;
        }
    }
    return image;
}

// Writes a 14-byte file header, a 40-byte info header and 24-bit rows stored bottom-up; an empty
// image gives just the 54-byte header with zero sizes.
std::string encodeBmp(const Image& image) {
    const std::uint32_t width = image.empty() ? 0 : static_cast<std::uint32_t>(image.width);
    const std::uint32_t height = image.empty() ? 0 : static_cast<std::uint32_t>(image.height);
    // Width 5 needs 15 bytes per row and gets a stride of 16.
    const std::uint32_t stride = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = stride * height;
    std::string out;
    out.reserve(54 + pixelBytes);
    auto u16 = [&](std::uint32_t v) {
        out += static_cast<char>(v & 0xFF);
        out += static_cast<char>(v >> 8 & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    out += "BM";
    u32(54 + pixelBytes);
    u32(0);
    u32(54);
    u32(40);
    u32(width);
    // A positive height marks the rows as bottom-up, which is why the loop starts from the last
    // row.
    u32(height);
    u16(1);
    u16(24);
    u32(kBiRgb);
    u32(pixelBytes);
    u32(3780); // 96 dots per inch
    u32(3780);
    u32(0);
    u32(0);
    // y-- > 0 runs from height-1 down to 0 and stops on unsigned y without wrapping.
    for (std::uint32_t y = height; y-- > 0;) {
        const std::uint32_t* row = image.pixels.data() + static_cast<std::size_t>(y) * width;
        for (std::uint32_t x = 0; x < width; ++x) {
            // Bytes go out as blue, green, red; the alpha byte is dropped.
            out += static_cast<char>(row[x] & 0xFF);
            out += static_cast<char>(row[x] >> 8 & 0xFF);
            out += static_cast<char>(row[x] >> 16 & 0xFF);
        }
        out.append(stride - width * 3, '\0');
    }
    return out;
}

// An empty image gives an empty picture instead of a zero-size bitmap.
SkinPicture bitmapPicture(const Image& image) {
    if (image.empty()) return {};
    return {"TBitmap", encodeBmp(image)};
}

} // namespace tlv
