// make_seeds DIR: small skins of every kind (DIR/skin) and pictures of every layout the decoders
// know (DIR/picture), so the fuzzers start from files that reach deep into the code.
#include "skin/skinformat.h"
#include "skin/skinpicture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <jpeglib.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as given; the temporary stream flushes and closes at the end of the
// statement.
void save(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Appends the low `bytes` bytes of v, least significant first, which is the byte order of BMP
// headers; e.g. put(s, 0x0102, 2) appends 0x02 then 0x01.
void put(std::string& s, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i));
}

// A 5 × 3 BMP; palette depths use a palette of 2^bpp greys, the others fixed masks.
std::string bmp(int bpp, bool topDown, std::uint32_t compression) {
    const int w = 5, h = 3;
    // Only depths up to 8 get a palette: 1 bpp gives 2 entries and 8 bpp gives 256; deeper
    // pictures get 0.
    const std::uint32_t colours = bpp <= 8 ? 1u << bpp : 0;
    // Compression 3 is BMP bitfields, which adds three 4-byte colour masks (12 bytes) after the
    // 40-byte info header.
    const std::uint32_t masks = compression == 3 ? 12 : 0;
    // The pixels start after the 14-byte file header, the info header, the masks and 4 bytes per
    // palette entry; e.g. 8 bpp gives 14 + 40 + 0 + 256 × 4 = 1078.
    const std::uint32_t offset = 14 + 40 + masks + colours * 4;
    // Each row is padded to a multiple of 4 bytes; e.g. 24 bpp gives (120 + 31) / 32 × 4 = 16
    // bytes, and 1 bpp gives 4.
    const std::uint32_t stride = (w * bpp + 31) / 32 * 4;
    std::string s = "BM";
    put(s, offset + stride * h, 4);
    put(s, 0, 4);
    put(s, offset, 4);
    put(s, 40, 4);
    put(s, w, 4);
    // A negative height marks rows stored top to bottom; the cast keeps its two's-complement bits.
    put(s, static_cast<std::uint32_t>(topDown ? -h : h), 4);
    put(s, 1, 2);
    put(s, static_cast<std::uint32_t>(bpp), 2);
    put(s, compression, 4);
    put(s, stride * h, 4);
    put(s, 2835, 4);
    put(s, 2835, 4);
    put(s, colours, 4);
    put(s, 0, 4);
    if (masks) {
        // 16-bit pictures get 5-6-5 masks, and 32-bit pictures get 8 bits per channel.
        put(s, bpp == 16 ? 0xF800 : 0xFF0000, 4);
        put(s, bpp == 16 ? 0x07E0 : 0xFF00, 4);
        put(s, bpp == 16 ? 0x001F : 0xFF, 4);
    }
    // The greys run evenly from black to white; e.g. 1 bpp gives 0 and 255 × 0x010101 = 0xFFFFFF.
    for (std::uint32_t i = 0; i < colours; ++i) put(s, (i * 255 / (colours - 1)) * 0x010101u, 4);
    // The row padding is filled as well, because the loop runs over stride × h bytes.
    for (std::uint32_t i = 0; i < stride * h; ++i) s += static_cast<char>(i * 37 + 11);
    return s;
}

std::string jpeg(int w, int h, int components, bool progressive) {
    jpeg_compress_struct cinfo{};
    jpeg_error_mgr err{};
    // With the standard error manager, a libjpeg error ends the process instead of returning here.
    cinfo.err = jpeg_std_error(&err);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets size when compression finishes; it is copied
    // and then freed below.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(w);
    cinfo.image_height = static_cast<JDIMENSION>(h);
    cinfo.input_components = components;
    cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : components == 3 ? JCS_RGB : JCS_CMYK;
    // The defaults have to come before the quality and the progressive scan script, because
    // jpeg_set_defaults would overwrite both.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 80, TRUE);
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w * components));
    while (cinfo.next_scanline < cinfo.image_height) {
        for (std::size_t i = 0; i < row.size(); ++i)
            row[i] = static_cast<unsigned char>(i * 23 + cinfo.next_scanline * 41);
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<char*>(buffer), size);
    std::free(buffer);
    return out;
}

// Gives every label a font and every picture a tiny bitmap, alternating with a JPEG.
struct Dress {
    std::string bitmap, photo;
    // One counter is shared by labels and images, so the alternation runs across both kinds of
    // field.
    int n = 0;
    // Any other field type falls to this template; an lvalue label or image picks the exact
    // overloads below instead.
    template <class T> void operator()(tlv::SkinField, T&&) {}
    void operator()(tlv::SkinField, tlv::SkinLabel& label) {
        tlv::SkinFont font;
        font.name = n % 2 ? "宋体" : "Tahoma";
        // The name uses n before the increment and the colour uses it after; e.g. the first label
        // gets Tahoma, style 0, and the highlight colour, since 1 % 3 is nonzero.
        font.style = static_cast<unsigned>(n++ % 16);
        font.color = n % 3 ? tlv::kColorHighlight : 0x123456;
        label.setFont(font);
    }
    void operator()(tlv::SkinField, tlv::SkinImage& image) {
        // Two of every three pictures get the bitmap, and each third one gets the JPEG.
        image.picture = n++ % 3 ? tlv::SkinPicture{"TBitmap", bitmap} : tlv::SkinPicture{"TJPEGImage", photo};
    }
};

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_seeds DIR\n");
        return 2;
    }
    const fs::path dir = argv[1];
    fs::create_directories(dir / "skin");
    fs::create_directories(dir / "picture");
    int i = 0;
    // Six depths in two row orders give bmp0 to bmp11.
    for (int bpp : {1, 4, 8, 16, 24, 32})
        for (bool topDown : {false, true})
            save(dir / "picture" / ("bmp" + std::to_string(i++)), bmp(bpp, topDown, 0));
    save(dir / "picture" / "bmp-fields16", bmp(16, false, 3));
    save(dir / "picture" / "bmp-fields32", bmp(32, true, 3));
    save(dir / "picture" / "jpeg-gray", jpeg(9, 7, 1, false));
    save(dir / "picture" / "jpeg-rgb", jpeg(17, 9, 3, false));
    save(dir / "picture" / "jpeg-progressive", jpeg(16, 16, 3, true));
    save(dir / "picture" / "jpeg-cmyk", jpeg(8, 8, 4, false));

    // One 8-bit BMP and one 8 × 8 RGB JPEG are shared by every picture of every skin.
    Dress dress{bmp(8, false, 0), jpeg(8, 8, 3, false)};
    for (int k = 0; k < tlv::kSkinKindCount; ++k) {
        auto kind = static_cast<tlv::SkinKind>(k);
        tlv::AnySkin skin = tlv::createSkin(kind);
        const std::string name(tlv::skinKindInfo(kind).extension);
        // The fresh skin is saved before describe dresses it in place, so both states are written.
        save(dir / "skin" / ("fresh." + name), tlv::writeAnySkin(skin));
        std::visit([&](auto& s) { std::decay_t<decltype(s)>::describe(s, dress); }, skin);
        save(dir / "skin" / ("dressed." + name), tlv::writeAnySkin(skin));
    }
    return 0;
}
