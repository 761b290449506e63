// Any bytes read as a skin: the reader must fail cleanly or give a skin that writes, reads back
// and writes again to the same bytes; every picture of it must decode or fail cleanly.
#include "skin/skinformat.h"
#include "skin/skinpicture.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

// The kind named by the root record when it names one, so real skins are read as what they are.
tlv::SkinKind kindFor(std::string_view bytes) {
    if (bytes.size() > 5) {
        std::string_view name = bytes.substr(5, static_cast<unsigned char>(bytes[4]));
        for (int k = 0; k < tlv::kSkinKindCount; ++k)
            if (tlv::skinKindInfo(static_cast<tlv::SkinKind>(k)).className == name)
                return static_cast<tlv::SkinKind>(k);
    }
    return static_cast<tlv::SkinKind>(bytes.size() % tlv::kSkinKindCount);
}

struct DecodeAll {
    template <class T> void operator()(tlv::SkinField, const T&) {}
    void operator()(tlv::SkinField, const tlv::SkinImage& image) {
        try {
            tlv::decodePicture(image.picture, 4 << 20);
        } catch (const tlv::PictureError&) {
        }
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    tlv::AnySkin skin;
    try {
        skin = tlv::readAnySkin(kindFor(bytes), bytes);
    } catch (const tlv::SkinError&) {
        return 0;
    }
    const std::string written = tlv::writeAnySkin(skin);
    const tlv::AnySkin again = tlv::readAnySkin(tlv::kindOf(skin), written); // must not throw
    if (tlv::writeAnySkin(again) != written) __builtin_trap();
    std::visit(
        [](const auto& s) {
            DecodeAll decode;
            std::decay_t<decltype(s)>::describe(s, decode);
        },
        skin);
    return 0;
}
