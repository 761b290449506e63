/*
 * Takes a FileStamp from stat; it is nothing when stat fails, for example for a missing file.
 */
#include "text/filecache.h"

#include <sys/stat.h>

namespace tlv {

std::optional<FileStamp> fileStamp(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return std::nullopt;
    return FileStamp{info.st_dev, info.st_ino, info.st_size, info.st_mtim.tv_sec, info.st_mtim.tv_nsec};
}

} // namespace tlv
