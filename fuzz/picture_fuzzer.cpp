// Any bytes as a BMP or JPEG picture: a picture or a PictureError, never a crash or an overrun.
#include "skin/skinpicture.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        tlv::Image image =
            bytes.starts_with("BM") ? tlv::decodeBmp(bytes, 4 << 20) : tlv::decodeJpeg(bytes, 4 << 20);
        if (image.pixels.size() != static_cast<std::size_t>(image.width) * image.height) __builtin_trap();
    } catch (const tlv::PictureError&) {
    }
    return 0;
}
