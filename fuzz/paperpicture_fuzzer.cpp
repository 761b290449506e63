// Any bytes as a wallpaper picture file (JPEG, PNG or BMP by its first bytes): a picture whose
// pixels fill it exactly, or a PictureError, never a crash or an overrun.
#include "wallpaper/paperpicture.h"

#include "scratch_file.h"
#include "skin/skinpicture.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto file = fuzzcheck::writeScratchFile("paper.png", data, size);
    try {
        const tlv::Image image = tlv::decodeWallpaper(file);
        if (image.width <= 0 || image.height <= 0 ||
            image.pixels.size() != static_cast<std::size_t>(image.width) * image.height)
            std::abort();
    } catch (const tlv::PictureError&) {
    }
    return 0;
}
