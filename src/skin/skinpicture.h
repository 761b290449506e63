#pragma once
// Turning a skin picture ("TBitmap": a BMP file, "TJPEGImage": a JPEG file) into pixels, and the
// BMP writer our own tools use. Damaged or absurd pictures give a PictureError, never a crash.
#include "skin/image.h"
#include "skin/skinobjects.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tlv {

class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A picture refused for its size alone, with the size it claims.
class PictureTooLarge : public PictureError {
public:
    PictureTooLarge(long long width, long long height)
        : PictureError("Picture is too large (" + std::to_string(width) + " × " + std::to_string(height) +
                       ")"),
          width(width), height(height) {}
    long long width;
    long long height;
};

// Pictures with more pixels than this, or a side longer than kMaxPictureSide, are refused
// before any pixel memory is taken.
inline constexpr long long kMaxPicturePixels = 64ll << 20;
inline constexpr int kMaxPictureSide = 32767;
// A skin picture is a window's face: no screen needs more, and a larger one costs hundreds of MB.
inline constexpr int kMaxSkinPictureSide = 4096;

// An empty picture gives an empty image. The class name decides the decoder (any case). Pictures
// with a side over kMaxSkinPictureSide are refused before any pixel memory is taken.
Image decodePicture(const SkinPicture& picture, long long maxPixels = kMaxPicturePixels);
// The same, then lets go of the file bytes: a window keeps its skin's places and fonts while it
// lives, but each picture only as the pixels it was decoded to.
Image takePicture(SkinPicture& picture);

// BMP files of 1, 4, 8 (palette), 16, 24 and 32 bits, bottom-up or top-down, uncompressed or
// with bit-field masks.
Image decodeBmp(std::string_view file, long long maxPixels = kMaxPicturePixels,
                int maxSide = kMaxPictureSide);
// Baseline and progressive JPEG, grey, colour or CMYK.
Image decodeJpeg(std::string_view file, long long maxPixels = kMaxPicturePixels,
                 int maxSide = kMaxPictureSide);

// A 24-bit bottom-up BMP file of the image.
std::string encodeBmp(const Image& image);
// A skin picture ("TBitmap") holding the image.
SkinPicture bitmapPicture(const Image& image);

} // namespace tlv
