#pragma once
// Skin files: the looks of every skinned window (background picture, text places and fonts,
// layout numbers), shared by Tolvane, which reads them, and Ostrel, which writes them.
//
// A skin file is "TPF0" and one object record whose single property "qs" holds the kind's fixed
// sequence of integers, booleans, nested display objects (skinobjects.h) and the author. The
// twelve kinds and their sequences are in skinkinds.h; this header reads, writes, loads and
// saves them. Pictures are decoded with skinpicture.h, and skindump.h renders a skin as JSON.
//
//   tqsclock clock = loadSkin<tqsclock>(path);      // SkinError with the user's message on failure
//   tlv::Image dial = decodePicture(clock.background.picture);
//   saveSkin(path, clock);
//
// Reading accepts every value tag of the format and skips properties it does not use; it fails
// with "Invalid stream format", "Invalid property value" or "Stream read error" (SkinError) and
// never leaves a half-read skin behind. Writing follows the writer rules exactly, so a file we
// wrote reads back and writes again byte for byte.
#include "core/windowkeys.h"
#include "skin/skinerror.h"
#include "skin/skinkinds.h"
#include "skin/skinobjects.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace tlv {

// A kind as the skin files see it, made from its row of the window kinds table (core/windowkeys.h)
// and its class: class, file extension, the skin a new user wears, and the floating window that
// wears it (none for the tray date tip).
struct SkinKindInfo {
    SkinKind kind;
    std::string_view className;   // root class name, "tqsclock"
    std::string_view extension;   // without the dot, "qsclock"
    std::string_view defaultSkin; // file name in the skins folder
    std::string_view caption;     // the kind's caption, "时钟"
    std::optional<WindowKey> window;
};
const std::array<SkinKindInfo, kSkinKindCount>& skinKinds();
const SkinKindInfo& skinKindInfo(SkinKind kind);
const SkinKindInfo& skinKindInfo(WindowKey window);

// The skins folder inside the program folder (its name comes from the build).
std::filesystem::path skinsFolder(const std::filesystem::path& programFolder);
// By file extension (with or without the dot, any case); nothing for other files.
std::optional<SkinKind> skinKindFromExtension(std::string_view extension);
std::optional<SkinKind> skinKindFromPath(const std::filesystem::path& path);

// A skin object with the values at creation.
AnySkin createSkin(SkinKind kind);
SkinKind kindOf(const AnySkin& skin);

// The class table the reader works from is built in; kept so start-up reads as designed.
void RegisterSkinClasses();

// The author as stored: at most 20 GBK bytes, cut without splitting a character.
std::string cutAuthor(std::string_view utf8);

// Whole-file bytes to a skin and back. On failure the target is left untouched.
template <class Kind> void readSkin(std::string_view bytes, Kind& skin);
template <class Kind> Kind readSkin(std::string_view bytes) {
    Kind skin;
    readSkin(bytes, skin);
    return skin;
}
template <class Kind> std::string writeSkin(const Kind& skin);

AnySkin readAnySkin(SkinKind kind, std::string_view bytes);
std::string writeAnySkin(const AnySkin& skin);

// Files are opened, read or written whole, and closed. Saving writes a temporary file beside
// the target and renames it over, so a failed save never leaves half a skin.
std::string readSkinFile(const std::filesystem::path& path);
void writeSkinFile(const std::filesystem::path& path, std::string_view bytes);

template <class Kind> Kind loadSkin(const std::filesystem::path& path) {
    return readSkin<Kind>(readSkinFile(path));
}
template <class Kind> void saveSkin(const std::filesystem::path& path, const Kind& skin) {
    writeSkinFile(path, writeSkin(skin));
}
// The kind is taken from the file's extension.
AnySkin loadAnySkin(const std::filesystem::path& path);
inline void saveAnySkin(const std::filesystem::path& path, const AnySkin& skin) {
    writeSkinFile(path, writeAnySkin(skin));
}

// Files larger than this are refused with a read error before anything is read.
inline constexpr std::uintmax_t kMaxSkinFileBytes = 64u << 20;

} // namespace tlv
