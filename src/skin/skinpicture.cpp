#include "skin/skinpicture.h"

#include "skin/skinstream.h"

#include <utility>

namespace tlv {

Image decodePicture(const SkinPicture& picture, long long maxPixels) {
    if (picture.empty()) return {};
    if (skinstream::equalsIgnoringCase(picture.graphicClass, "TBitmap"))
        return decodeBmp(picture.bytes, maxPixels, kMaxSkinPictureSide);
    if (skinstream::equalsIgnoringCase(picture.graphicClass, "TJPEGImage"))
        return decodeJpeg(picture.bytes, maxPixels, kMaxSkinPictureSide);
    throw PictureError("Unsupported picture class \"" + skinstream::sanitizeUtf8(picture.graphicClass) +
                       "\"");
}

Image takePicture(SkinPicture& picture) {
    // Moved out, not assigned an empty value: assigning a short string keeps the long one's buffer.
    const SkinPicture taken = std::move(picture);
    picture = {};
    return decodePicture(taken);
}

} // namespace tlv
