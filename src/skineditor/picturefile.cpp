/*
 * Turns a picture file into a SkinPicture: it reads the file whole, tells BMP from JPEG by the
 * first two bytes, then decodes it once so that unreadable, foreign, damaged or oversized files
 * all fail here, each as a PictureError with a Chinese message.
 */
#include "skineditor/picturefile.h"

#include "skin/skinformat.h"
#include "skin/skinpicture.h"

namespace tlv {

SkinPicture loadPictureFile(const std::filesystem::path& path) {
    SkinPicture picture;
    try {
        picture.bytes = readSkinFile(path); // whole, bounded, regular files only
    } catch (const std::exception&) {
        throw PictureError("文件无法读取(不存在、不是普通文件、没有读取权限或太大)。");
    }
    if (picture.bytes.starts_with("BM"))
        picture.graphicClass = "TBitmap";
    else if (picture.bytes.starts_with("\xFF\xD8"))
        picture.graphicClass = "TJPEGImage";
    else
        throw PictureError("不是图片:只能使用BMP或JPEG图片。");
    try {
        // The decoded image is not kept; the call only proves the bytes can be read.
        decodePicture(picture);
    } catch (const PictureTooLarge& large) {
        throw PictureError("图片太大(" + std::to_string(large.width) + "×" + std::to_string(large.height) +
                           "像素):宽和高都不能超过" + std::to_string(kMaxSkinPictureSide) + "像素。");
    } catch (const PictureError&) {
        throw PictureError("图片已损坏,无法读出。");
    }
    return picture;
}

} // namespace tlv
