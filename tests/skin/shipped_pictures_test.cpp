// Every shipped picture that leaves a key colour out (skin pictures, weather pictures) has no pixel
// near that colour which the window keeps: an edge blended into the key would show as a pink seam
// on the desktop.
#include "skin/shape.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tlv {
namespace {

namespace fs = std::filesystem;

fs::path distFolder() {
    const char* dist = std::getenv("TOLVANE_DIST");
    return dist ? fs::path(dist) : fs::path();
}

// Closer than this in every channel a kept pixel reads as the key's colour blended in (a quarter
// covered edge of any colour is).
constexpr int kNear = 64;

bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > kNear)
            return false;
    return true;
}

// Kept pixels near the key. A window's background keeps what differs from its top-left pixel's
// shape key; buttons and weather pictures leave out their bottom-left colour exactly. A picture
// whose bottom-left colour is a mere corner (a hover bar, a tenth of it or less) leaves out no area
// and has no key to blend into.
int fringePixels(const Image& picture, bool outline, std::string* example = nullptr) {
    if (picture.empty()) return 0;
    const std::uint32_t key = (outline ? picture.at(0, 0) : picture.at(0, picture.height - 1)) & 0xFFFFFFu;
    const auto keyed = std::count_if(picture.pixels.begin(), picture.pixels.end(),
                                     [key](std::uint32_t pixel) { return (pixel & 0xFFFFFFu) == key; });
    if (!outline && keyed * 10 <= static_cast<std::ptrdiff_t>(picture.pixels.size())) return 0;
    int count = 0;
    for (std::uint32_t pixel : picture.pixels) {
        pixel &= 0xFFFFFFu;
        const bool cut =
            outline ? shapeKey(pixel | 0xFF000000u) == shapeKey(key | 0xFF000000u) : pixel == key;
        if (!cut && near(pixel, key) && count++ == 0 && example) {
            char text[64];
            std::snprintf(text, sizeof text, "#%06X near the key #%06X", pixel, key);
            *example = text;
        }
    }
    return count;
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ShippedPictures, NoSkinPictureKeepsPixelsNearItsKey) {
    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(skinsFolder(distFolder()))) {
        const AnySkin skin = loadAnySkin(entry.path());
        std::visit(
            [&](const auto& s) {
                auto check = [&](SkinField field, const auto& value) {
                    if constexpr (std::is_same_v<std::decay_t<decltype(value)>, SkinImage>) {
                        if (value.picture.bytes.empty()) return;
                        ++pictures;
                        const bool outline = field.name.starts_with("background");
                        std::string example;
                        EXPECT_EQ(fringePixels(decodePicture(value.picture), outline, &example), 0)
                            << entry.path().filename().string() << " " << field.text() << ": " << example;
                    }
                };
                std::decay_t<decltype(s)>::describe(s, check);
            },
            skin);
    }
    EXPECT_GT(pictures, 24);
}

TEST(ShippedPictures, NoWeatherPictureKeepsPixelsNearItsKey) {
    int pictures = 0;
    for (const char* folder : {"weab", "weas"})
        for (const auto& entry : fs::directory_iterator(distFolder() / folder)) {
            ++pictures;
            EXPECT_EQ(fringePixels(decodeBmp(slurp(entry.path())), false), 0)
                << folder << "/" << entry.path().filename().string();
        }
    EXPECT_EQ(pictures, 64);
}

TEST(ShippedPictures, TheCheckSeesABlendedEdge) {
    // Magenta with a white edge a quarter covered, as antialiasing onto the key draws it.
    const Image blended{3, 1, {0xFFFF00FF, 0xFFFF40FF, 0xFFFFFFFF}};
    EXPECT_EQ(fringePixels(blended, false), 1);
    EXPECT_EQ(fringePixels(blended, true), 1);
    const Image clean{3, 1, {0xFFFF00FF, 0xFFFFFFFF, 0xFFFFFFFF}};
    EXPECT_EQ(fringePixels(clean, false), 0);
}

} // namespace
} // namespace tlv
