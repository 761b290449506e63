#include "skin/skinpicture.h"

#include "skin/skinstream.h"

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
    Image image = decodePicture(picture);
    picture = {};
    return image;
}

} // namespace tlv
