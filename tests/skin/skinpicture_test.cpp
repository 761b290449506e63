// Decoding skin pictures: BMP files of every common layout, JPEG through libjpeg, and damaged or
// absurd files, which must give a PictureError and nothing worse.
#include "skin/skinfailure.h"
#include "skin/skinpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>

namespace tlv {
namespace {

Image makeImage(int w, int h, std::vector<std::uint32_t> colors) {
    Image image;
    image.width = w;
    image.height = h;
    // Pixels go in row by row, each taking colors[(i * 7 % 11) % colors.size()], so neighbours
    // differ and the pattern repeats every 11 pixels. With six colours, i = 0, 1, 2, 3 pick 0, 1,
    // 3 and 4. colors must not be empty, or the modulo divides by zero.
    for (int i = 0; i < w * h; ++i)
        image.pixels.push_back(colors[static_cast<std::size_t>(i * 7 % 11) % colors.size()]);
    return image;
}

// compression 3 writes the three masks after the header and packs pixels with them. With
// compression 0, makeBmp picks 5-5-5 or 8-8-8 masks itself. topDown only takes effect with the
// 40-byte header, since the 12-byte one stores the height as an unsigned 16-bit field.
struct BmpLayout {
    const char* name;
    int bpp;
    bool topDown = false;
    bool coreHeader = false;
    std::uint32_t compression = 0;
    std::uint32_t masks[3] = {0, 0, 0};
};

// Both writers emit little-endian bytes, as BMP fields are stored; put32 is the low half followed
// by the high half.
void put16(std::string& s, std::uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8 & 0xFF);
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

// Scales an 8-bit channel to the mask's bit width and shifts it into place. For mask 0x07E0, the
// shift is 5 and max is 63: 255 gives 0x07E0, and 128 gives 128 * 63 / 255 = 31, so 0x03E0. The
// mask needs at least one set bit, or the shift search below never meets one.
std::uint32_t packChannel(std::uint32_t value8, std::uint32_t mask) {
    // Finds the mask's lowest set bit.
    int shift = 0;
    while (!(mask >> shift & 1)) ++shift;
    std::uint32_t max = mask >> shift;
    return (value8 * max / 255) << shift & mask;
}

// A BMP file holding the image in the given layout; palette depths index its distinct colours.
std::string makeBmp(const Image& image, const BmpLayout& layout) {
    // Distinct colours in order of first appearance; a pixel's palette index is its position here.
    std::vector<std::uint32_t> palette;
    for (std::uint32_t c : image.pixels)
        if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    const bool indexed = layout.bpp <= 8;
    // A 12-byte core header or a 40-byte info header.
    const std::uint32_t headerSize = layout.coreHeader ? 12 : 40;
    // Bit-field compression (3) adds three 4-byte channel masks after the header.
    const std::uint32_t maskBytes = layout.compression == 3 ? 12 : 0;
    // Palette entries are 3 bytes (blue, green, red) after a core header and 4 bytes after an info
    // header, with one reserved byte.
    const std::uint32_t paletteBytes =
        indexed ? static_cast<std::uint32_t>(palette.size()) * (layout.coreHeader ? 3 : 4) : 0;
    // The 14-byte file header comes first. For the 8-bit, three-colour file of the damaged-file
    // test, this gives 14 + 40 + 0 + 12 = 66.
    const std::uint32_t offset = 14 + headerSize + maskBytes + paletteBytes;
    // Rows are padded to a multiple of 4 bytes. At width 5, 1 bpp gives (5 + 31) / 32 * 4 = 4
    // bytes, and 24 bpp gives 15 data bytes padded to 16.
    const std::uint32_t stride = (static_cast<std::uint32_t>(image.width) * layout.bpp + 31) / 32 * 4;
    std::string s = "BM";
    put32(s, offset + stride * image.height);
    put32(s, 0);
    put32(s, offset);
    put32(s, headerSize);
    if (layout.coreHeader) {
        put16(s, image.width);
        put16(s, image.height);
        put16(s, 1);
        put16(s, layout.bpp);
    } else {
        put32(s, image.width);
        // A negative height marks top-down rows; the cast stores its two's-complement bits.
        put32(s, static_cast<std::uint32_t>(layout.topDown ? -image.height : image.height));
        put16(s, 1);
        put16(s, layout.bpp);
        put32(s, layout.compression);
        put32(s, stride * image.height);
        // Both resolution fields are in pixels per metre; 2835 is about 72 dpi.
        put32(s, 2835);
        put32(s, 2835);
        // The colours-used count equals the palette size, so no unused entries are stored.
        put32(s, indexed ? static_cast<std::uint32_t>(palette.size()) : 0);
        put32(s, 0);
    }
    if (maskBytes)
        for (std::uint32_t m : layout.masks) put32(s, m);
    for (std::uint32_t c : indexed ? palette : std::vector<std::uint32_t>{}) {
        s += static_cast<char>(c & 0xFF);
        s += static_cast<char>(c >> 8 & 0xFF);
        s += static_cast<char>(c >> 16 & 0xFF);
        if (!layout.coreHeader) s += '\0';
    }
    const std::uint32_t* masks = layout.masks;
    const std::uint32_t defaultMasks16[3] = {0x7C00, 0x03E0, 0x001F},
                        defaultMasks32[3] = {0xFF0000, 0xFF00, 0xFF};
    // Uncompressed 16-bit is 5-5-5 and 32-bit is 8-8-8; bit-field files use the layout's own
    // masks.
    if (layout.compression == 0) masks = layout.bpp == 16 ? defaultMasks16 : defaultMasks32;
    for (int row = 0; row < image.height; ++row) {
        // Bottom-up files store the last image row first.
        int y = layout.topDown ? row : image.height - 1 - row;
        std::string bits(stride, '\0');
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t c = image.at(x, y);
            std::uint32_t r = c >> 16 & 0xFF, g = c >> 8 & 0xFF, b = c & 0xFF;
            if (indexed) {
                auto index = static_cast<std::uint32_t>(std::find(palette.begin(), palette.end(), c) -
                                                        palette.begin());
                // Several pixels share a byte, the leftmost in the highest bits. At 4 bpp, x = 0
                // shifts by 4 and x = 1 by 0; at 1 bpp, x = 0 shifts by 7.
                int perByte = 8 / layout.bpp;
                bits[x / perByte] =
                    static_cast<char>(bits[x / perByte] | index << (8 - layout.bpp * (1 + x % perByte)));
            } else if (layout.bpp == 24) {
                // 24-bit pixels are stored blue, green, red.
                bits[3 * x] = static_cast<char>(b), bits[3 * x + 1] = static_cast<char>(g),
                         bits[3 * x + 2] = static_cast<char>(r);
            } else {
                // Alpha is not stored; the packed value goes out in little-endian order, 2 or 4
                // bytes.
                std::uint32_t p =
                    packChannel(r, masks[0]) | packChannel(g, masks[1]) | packChannel(b, masks[2]);
                for (int k = 0; k < layout.bpp / 8; ++k)
                    bits[layout.bpp / 8 * x + k] = static_cast<char>(p >> (8 * k));
            }
        }
        s += bits;
    }
    return s;
}

TEST(BmpDecoding, EveryCommonLayoutGivesThePixels) {
    const std::uint32_t red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF, white = 0xFFFFFFFF,
                        black = 0xFF000000;
    const std::uint32_t odd = 0xFF123456;
    BmpLayout layouts[] = {
        {"1-bit", 1},
        {"4-bit top-down", 4, true},
        {"8-bit with a 12-byte header", 8, false, true},
        {"8-bit", 8},
        {"16-bit 5-5-5", 16},
        {"16-bit 5-6-5 fields", 16, false, false, 3, {0xF800, 0x07E0, 0x001F}},
        {"24-bit", 24},
        {"24-bit top-down", 24, true},
        {"32-bit", 32},
        {"32-bit fields, red low", 32, true, false, 3, {0x000000FF, 0x0000FF00, 0x00FF0000}},
    };
    for (const BmpLayout& layout : layouts) {
        // One bit holds only two palette entries. At 16 bits, only colours whose channels are 0 or
        // 255 can come back exactly: 0x12 is cut to 18 * 31 / 255 = 2 in five bits.
        std::vector<std::uint32_t> colors =
            layout.bpp == 1    ? std::vector<std::uint32_t>{black, white}
            : layout.bpp == 16 ? std::vector<std::uint32_t>{red, green, blue, white, black}
                               : std::vector<std::uint32_t>{red, green, blue, white, black, odd};
        // A width of 5 leaves padding at the end of the rows at most depths.
        Image image = makeImage(5, 3, colors);
        Image decoded = decodeBmp(makeBmp(image, layout));
        EXPECT_EQ(decoded.width, 5) << layout.name;
        EXPECT_EQ(decoded.height, 3) << layout.name;
        EXPECT_EQ(decoded.pixels, image.pixels) << layout.name;
    }
}

// bitmapPicture wraps the encoded BMP under the class "TBitmap", and decodePicture must pick the
// BMP decoder from that class.
TEST(BmpDecoding, OurWriterReadsBack) {
    Image image = makeImage(7, 4, {0xFF102030, 0xFFFFFFFF, 0xFF00FF00, 0xFFAB54C3});
    EXPECT_EQ(decodeBmp(encodeBmp(image)).pixels, image.pixels);
    SkinPicture picture = bitmapPicture(image);
    EXPECT_EQ(picture.graphicClass, "TBitmap");
    EXPECT_EQ(decodePicture(picture).pixels, image.pixels);
}

TEST(BmpDecoding, DamagedFilesGiveAnError) {
    // An 8-bit file with a three-colour palette; the offsets patched below follow from this
    // layout.
    const std::string good = makeBmp(makeImage(5, 3, {0xFF000000, 0xFF00FF00, 0xFF123456}), {"8-bit", 8});
    const Image expected = decodeBmp(good);
    // Every prefix of the file must either throw PictureError or decode to the same pixels.
    for (std::size_t n = 0; n < good.size(); ++n) {
        try {
            // Only the padding after the last row may be missing.
            EXPECT_EQ(decodeBmp(good.substr(0, n)).pixels, expected.pixels) << n;
        } catch (const PictureError&) {
        }
    }
    // Overwrites bytes at the given offset of a copy, little-endian.
    auto patched = [&](std::size_t at, std::uint32_t value, int bytes) {
        std::string s = good;
        for (int k = 0; k < bytes; ++k) s[at + k] = static_cast<char>(value >> (8 * k));
        return s;
    };
    // Offsets in the 40-byte header: 0 is the "BM" signature, 10 the pixel offset, 14 the header
    // size, 18 the width, 22 the height, 28 the bits per pixel, 30 the compression and 46 the
    // colours used.
    EXPECT_THROW(decodeBmp(patched(0, 'X', 1)), PictureError);
    // A width of 30000 with three rows needs far more pixel bytes than the file holds.
    EXPECT_THROW(decodeBmp(patched(18, 30000, 4)), PictureError) << "huge width, no data for it";
    EXPECT_THROW(decodeBmp(patched(18, 0, 4)), PictureError) << "no width";
    // Read as signed, 0x80000000 is the smallest 32-bit int, whose negation does not fit.
    EXPECT_THROW(decodeBmp(patched(22, 0x80000000u, 4)), PictureError) << "most negative height";
    EXPECT_THROW(decodeBmp(patched(28, 7, 2)), PictureError) << "7 bits per pixel";
    EXPECT_THROW(decodeBmp(patched(30, 1, 4)), PictureError) << "run-length compression";
    EXPECT_THROW(decodeBmp(patched(10, 0xFFFFFFF0u, 4)), PictureError) << "pixels past the end";
    EXPECT_THROW(decodeBmp(patched(14, 20, 4)), PictureError) << "unknown header size";
    try {
        // With 1000 as the second argument, the wide file must fail with a message about its size,
        // not merely with any PictureError.
        decodeBmp(patched(18, 30000, 4), 1000);
        ADD_FAILURE();
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos);
    }
    // A palette index past the stored colours shows black instead of reading beyond them.
    EXPECT_NO_THROW(decodeBmp(patched(46, 1, 4)));
}

// Compresses an image (RGB; with gray its green channel; with cmyk the bytes of each pixel as
// C, M, Y, K) with libjpeg.
std::string makeJpeg(const Image& image, bool gray = false, int quality = 95, bool cmyk = false) {
    // The standard libjpeg order: error manager, create, destination, then fields, then defaults.
    // jpeg_set_defaults reads in_color_space, so the colour space must be set before it.
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(image.width);
    cinfo.image_height = static_cast<JDIMENSION>(image.height);
    cinfo.input_components = gray ? 1 : cmyk ? 4 : 3;
    cinfo.in_color_space = gray ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    // Four bytes per pixel, the most any of the three modes writes.
    std::vector<unsigned char> row(static_cast<std::size_t>(image.width) * 4);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (int x = 0; x < image.width; ++x) {
            std::uint32_t c = image.at(x, static_cast<int>(cinfo.next_scanline));
            // Gray takes the green byte. CMYK writes the pixel's bytes from the top, so 0xFF0000FF
            // becomes C 255, M 0, Y 0, K 255. RGB takes the low three bytes.
            if (gray) {
                row[x] = static_cast<unsigned char>(c >> 8);
            } else if (cmyk) {
                for (int k = 0; k < 4; ++k) row[4 * x + k] = static_cast<unsigned char>(c >> (24 - 8 * k));
            } else {
                row[3 * x] = static_cast<unsigned char>(c >> 16),
                        row[3 * x + 1] = static_cast<unsigned char>(c >> 8),
                        row[3 * x + 2] = static_cast<unsigned char>(c);
            }
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // jpeg_mem_dest allocated the buffer with malloc, so it is copied out before being freed.
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

bool near(std::uint32_t a, std::uint32_t b, int tolerance) {
    // Each of the three low channels must be within tolerance; only a's alpha is checked, and it
    // must be opaque.
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > tolerance)
            return false;
    return (a >> 24) == 0xFF;
}

Image halves(int w, int h, std::uint32_t left, std::uint32_t right) {
    Image image;
    image.width = w;
    image.height = h;
    // Columns below w / 2 are left, so with an odd width the middle column goes to the right half.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) image.pixels.push_back(x < w / 2 ? left : right);
    return image;
}

TEST(JpegDecoding, ColourAndGrayPictures) {
    const std::uint32_t left = 0xFFC83228, right = 0xFF2850C8;
    Image decoded = decodeJpeg(makeJpeg(halves(32, 16, left, right)));
    ASSERT_EQ(decoded.width, 32);
    ASSERT_EQ(decoded.height, 16);
    // The sample points sit well inside each half, away from the smear that compression leaves at
    // the boundary.
    EXPECT_TRUE(near(decoded.at(4, 8), left, 12));
    EXPECT_TRUE(near(decoded.at(27, 8), right, 12));

    Image gray = decodeJpeg(makeJpeg(halves(16, 16, 0xFF303030, 0xFFD0D0D0), true));
    std::uint32_t p = gray.at(2, 2);
    EXPECT_TRUE(near(p, 0xFF303030, 6));
    // A gray source must decode with equal red and blue channels.
    EXPECT_EQ(p >> 16 & 0xFF, p & 0xFF);
    // The lower-case class name still selects the JPEG decoder.
    EXPECT_EQ(decodePicture({"tjpegimage", makeJpeg(halves(8, 8, left, left))}).width, 8);

    // CMYK as Adobe stores it, inverted: bytes 255, 0, 0, 255 mean no cyan, full magenta and yellow, no
    // black.
    Image cmyk = decodeJpeg(makeJpeg(halves(8, 8, 0xFF0000FF, 0xFF0000FF), false, 95, true));
    EXPECT_TRUE(near(cmyk.at(4, 4), 0xFFFF0000, 8));
}

TEST(JpegDecoding, DamagedFilesGiveAnError) {
    const std::string good = makeJpeg(halves(64, 48, 0xFF804020, 0xFF204080));
    // The cuts fall before the header, inside the headers and scan, and just before the end of the
    // file.
    for (std::size_t n :
         {std::size_t{0}, std::size_t{2}, std::size_t{20}, good.size() / 3, good.size() / 2, good.size() - 3})
        EXPECT_THROW(decodeJpeg(good.substr(0, n)), PictureError) << "cut at " << n;
    std::string scrambled = good;
    // Every third byte from offset 2 up to 199 is overwritten, damaging the headers and tables.
    for (std::size_t i = 2; i < 200 && i < scrambled.size(); i += 3) scrambled[i] = static_cast<char>(0xA5);
    EXPECT_THROW(decodeJpeg(scrambled), PictureError);
    EXPECT_THROW(decodeJpeg("not a jpeg at all"), PictureError);
    try {
        // A limit of 100 is below the picture's 64 × 48 size.
        decodeJpeg(good, 100);
        ADD_FAILURE();
    } catch (const PictureError& e) {
        EXPECT_NE(std::string(e.what()).find("too large"), std::string::npos);
    }
}

TEST(PictureDecoding, ClassDecidesTheDecoder) {
    // An empty picture decodes to an empty image rather than an error.
    EXPECT_TRUE(decodePicture({}).empty());
    // Bytes in an icon file's header layout are refused; so are JPEG bytes under the bitmap class.
    EXPECT_THROW(decodePicture({"TIcon", std::string("\0\0\1\0", 4)}), PictureError);
    EXPECT_THROW(decodePicture({"TBitmap", makeJpeg(halves(8, 8, 0xFF000000, 0xFF000000))}), PictureError);
}

TEST(PictureDecoding, SkinPicturesStopAtTheLargestWindow) {
    // A window's face is at most 4096 pixels a side; the decoders alone allow far more.
    const std::string wide = makeBmp(makeImage(kMaxSkinPictureSide + 1, 1, {0xFF000000}), {"24-bit", 24});
    // decodeBmp alone accepts one column more than the skin limit; decodePicture refuses it but
    // accepts exactly the limit.
    EXPECT_EQ(decodeBmp(wide).width, kMaxSkinPictureSide + 1);
    EXPECT_THROW(decodePicture({"TBitmap", wide}), PictureError);
    const std::string widest = makeBmp(makeImage(kMaxSkinPictureSide, 1, {0xFF000000}), {"24-bit", 24});
    EXPECT_EQ(decodePicture({"TBitmap", widest}).width, kMaxSkinPictureSide);
    EXPECT_THROW(
        decodePicture({"TJPEGImage", makeJpeg(halves(kMaxSkinPictureSide + 8, 8, 0xFF000000, 0xFF000000))}),
        PictureError);
}

TEST(PictureDecoding, ATakenPictureKeepsNoneOfItsFileBytes) {
    // A window keeps its skin object for its lifetime: the file bytes of a picture it decoded must
    // go, their memory included, not only their length.
    const Image image = makeImage(64, 64, {0xFF102030, 0xFFA0B0C0});
    SkinPicture picture = bitmapPicture(image);
    ASSERT_GT(picture.bytes.size(), 10000u);
    const Image taken = takePicture(picture);
    EXPECT_EQ(taken.pixels, image.pixels);
    EXPECT_TRUE(picture.empty());
    EXPECT_LE(picture.bytes.capacity(), std::string().capacity());
}

TEST(PictureDecoding, FailuresReadInChinese) {
    // English failure messages map to Chinese reasons. Sizes carry through, file-open failures are
    // told apart by the system text after the file name, and an already-Chinese message comes back
    // unchanged.
    const struct {
        std::string message;
        std::string reason;
    } cases[] = {
        {"Invalid stream format", "不是这一类皮肤的文件，或文件已损坏"},
        {"Invalid property value", "皮肤文件里有不合规定的值"},
        {"Stream read error", "皮肤文件不完整或已损坏"},
        {"Picture is too large (5000 × 8)", "皮肤图片太大(5000 × 8)，最大 4096 × 4096"},
        {"Bitmap image is not valid: no pixels", "皮肤里的位图已损坏或格式不受支持"},
        {"JPEG image is not valid: Premature end", "皮肤里的 JPEG 图片已损坏或格式不受支持"},
        {"Cannot open file \"/x/a.qsclock\". No such file or directory", "无法打开文件：文件不存在"},
        {"Cannot open file \"/x/f.qsclock\". Invalid argument", "无法打开文件：不是普通文件"},
        {"皮肤文件名无效", "皮肤文件名无效"},
    };
    for (const auto& c : cases) EXPECT_EQ(skinFailureReason(c.message), c.reason) << c.message;
}

} // namespace
} // namespace tlv
