#pragma once
// Skins tried on the desktop (Ostrel's "在桌面上试用"): for this run only, never stored in the
// settings nor copied into the skins folder. The window of the skin's kind wears a tried skin until
// the person chooses one in the skin chooser or the program starts again.
#include "core/windowkeys.h"

#include <filesystem>
#include <optional>

namespace tlv {

// Reads the skin file (its kind from its extension), checks that it is a whole skin of a kind
// with a window, and keeps a copy in the run's private folder, so the sender may remove its own
// file at once. Returns the key of the window to wear it; throws std::runtime_error with a
// Chinese reason otherwise.
WindowKey tryDesktopSkin(const std::filesystem::path& file);
// The tried skin a window wears instead of the one in the settings, if any.
std::optional<std::filesystem::path> triedSkin(WindowKey key);
void forgetTriedSkin(WindowKey key);

} // namespace tlv
