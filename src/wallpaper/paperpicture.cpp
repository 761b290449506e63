/*
 * Reads wallpaper files and turns them into pixel images. The first bytes of the file pick the
 * JPEG, PNG or BMP decoder, while the extension alone decides whether a picture is converted
 * before the desktop gets it. Read and decode failures all come out as PictureError, so callers
 * catch one type. PNG decoding checks the declared size before it allocates any pixels, then
 * flattens transparency onto black.
 */
#include "wallpaper/paperpicture.h"

#include "skin/skinpicture.h"
#include "text/listfile.h"

#include <png.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace tlv {
namespace fs = std::filesystem;

namespace {

// Lower-cased so that ".PNG" or ".Jpg" match the comparisons in needsConversion; the unsigned char
// cast keeps tolower defined for bytes above 127.
std::string lowerExtension(const fs::path& picture) {
    std::string ext = picture.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

std::string readPictureFile(const fs::path& picture) {
    try {
        // Only a regular file, opened without waiting, so a pipe under a picture's name never hangs.
        return readFileBytes(picture, kMaxWallpaperFileBytes);
    } catch (const std::exception& e) {
        // Any read failure, such as a size limit or a non-regular file, is rethrown with the same
        // message as a PictureError.
        throw PictureError(e.what());
    }
}

bool startsWith(std::string_view bytes, std::string_view magic) {
    // substr stops at the end of a shorter input, so a file shorter than the signature compares
    // unequal instead of throwing.
    return bytes.substr(0, magic.size()) == magic;
}

} // namespace

bool needsConversion(const fs::path& picture) {
    const std::string ext = lowerExtension(picture);
    return ext == ".jpg" || ext == ".jpeg" || ext == ".png";
}

Image decodePng(std::string_view file) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, file.data(), file.size()))
        throw PictureError(std::string("PNG: ") + png.message);
    // Frees libpng's read state on every later throw as well as on return.
    std::unique_ptr<png_image, void (*)(png_imagep)> guard(&png, png_image_free);
    // Checked before the pixel buffer is sized, so a header claiming huge dimensions allocates
    // nothing; the product is taken in long long so it cannot wrap.
    if (png.width == 0 || png.height == 0 || png.width > static_cast<unsigned>(kMaxPictureSide) ||
        png.height > static_cast<unsigned>(kMaxPictureSide) ||
        static_cast<long long>(png.width) * png.height > kMaxPicturePixels)
        throw PictureError("PNG: picture too large");
    png.format = PNG_FORMAT_BGRA;
    Image image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.resize(static_cast<std::size_t>(png.width) * png.height);
    const png_color black{0, 0, 0};
    if (!png_image_finish_read(&png, &black, image.pixels.data(), 0, nullptr))
        throw PictureError(std::string("PNG: ") + png.message);
    // BGRA in memory is 0xAARRGGBB on little-endian machines; pictures are opaque.
    for (auto& p : image.pixels) {
        // Multiplying each channel by alpha composes it over black, e.g. a=128, red 255 gives
        // 255*128/255 = 128; the result is then made fully opaque.
        const std::uint32_t a = p >> 24;
        auto mul = [a](std::uint32_t c) { return c * a / 255; };
        p = 0xFF000000u | mul(p >> 16 & 0xFF) << 16 | mul(p >> 8 & 0xFF) << 8 | mul(p & 0xFF);
    }
    return image;
}

Image decodeWallpaper(const fs::path& picture) {
    const std::string bytes = readPictureFile(picture);
    // The format is chosen by content, so a ".jpg" that holds PNG data still decodes.
    if (startsWith(bytes, "\xFF\xD8")) return decodeJpeg(bytes);
    if (startsWith(bytes, "\x89PNG")) return decodePng(bytes);
    if (startsWith(bytes, "BM")) return decodeBmp(bytes);
    throw PictureError("无法识别的图片格式: " + picture.string());
}

} // namespace tlv
