#include "skineditor/picturefile.h"

#include "skin/skinformat.h"
#include "skin/skinpicture.h"

namespace tlv {

SkinPicture loadPictureFile(const std::filesystem::path& path) {
    SkinPicture picture;
    picture.bytes = readSkinFile(path); // whole, bounded, regular files only
    if (picture.bytes.starts_with("BM"))
        picture.graphicClass = "TBitmap";
    else if (picture.bytes.starts_with("\xFF\xD8"))
        picture.graphicClass = "TJPEGImage";
    else
        throw PictureError("不是BMP或JPEG图片");
    decodePicture(picture); // throws on a damaged file
    return picture;
}

} // namespace tlv
