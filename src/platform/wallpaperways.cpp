/*
 * Reads the session from the environment, picks one way of setting the wallpaper and turns a
 * picture path into the argument lists for that way; nothing here starts a process.
 * chooseWallpaperWay tests desktop names in a fixed order, so the first matching group wins, and
 * only then falls back on sway, Wayland or X. fileUri is shared by the gsettings ways and the
 * Plasma script, and xfceImageProperties filters a listing that the caller has to fetch itself.
 */
#include "platform/wallpaperways.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace tlv {
namespace {

// The cast to unsigned char keeps bytes above 0x7F from reaching std::tolower as negative values,
// for which its behaviour is undefined.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Splits the lowered list at ':' and compares whole entries, so "Budgie:GNOME" yields "budgie" and
// "gnome" and matches {"gnome"}, while "GNOME-Flashback" matches only "gnome-flashback". The
// wanted names must already be in lower case.
bool names(const std::string& currentDesktop, std::initializer_list<const char*> wanted) {
    std::stringstream list(lower(currentDesktop));
    for (std::string name; std::getline(list, name, ':');)
        for (const char* w : wanted)
            if (name == w) return true;
    return false;
}

// An empty value counts as unset: WAYLAND_DISPLAY="" does not make the session Wayland.
const char* env(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// Returns a one-element list so that callers can push_back more commands or take [0].
std::vector<SetterCommand> gsettings(const char* schema, const char* key, const std::string& value) {
    return {{"gsettings", {"set", schema, key, value}}};
}

// sway reads its commands as text, splits them at ';' and ',' and runs the picture's path through
// the shell's word expansion ($VAR, $(...), globs, spaces). Only a path of characters none of these
// touch is handed over: letters, digits, / . _ - + : @ and the bytes of non-ASCII characters.
bool swayTakesLiterally(const std::string& file) {
    // An empty path is refused. Bytes from 0x80 up pass, so UTF-8 names get through, while
    // "/home/a b.jpg" fails at the space and wallpaperCommands returns nothing for sway.
    return !file.empty() && std::all_of(file.begin(), file.end(), [](unsigned char c) {
        return std::isalnum(c) || c >= 0x80 ||
               std::string_view("/._-+:@").find(static_cast<char>(c)) != std::string_view::npos;
    });
}

} // namespace

WallpaperSession currentWallpaperSession() {
    WallpaperSession s;
    if (const char* desktop = env("XDG_CURRENT_DESKTOP")) s.currentDesktop = desktop;
    const char* type = env("XDG_SESSION_TYPE");
    s.wayland = env("WAYLAND_DISPLAY") || (type && std::string(type) == "wayland");
    s.swaySocket = env("SWAYSOCK") != nullptr;
    return s;
}

WallpaperWay chooseWallpaperWay(const WallpaperSession& s) {
    const std::string& d = s.currentDesktop;
    // Cinnamon names itself X-Cinnamon; Budgie says "Budgie:GNOME", so it is asked first.
    if (names(d, {"x-cinnamon", "cinnamon"})) return WallpaperWay::cinnamon;
    if (names(d, {"mate"})) return WallpaperWay::mate;
    if (names(d, {"xfce"})) return WallpaperWay::xfce;
    if (names(d, {"kde"})) return WallpaperWay::plasma;
    if (names(d, {"lxqt"})) return WallpaperWay::lxqt;
    if (names(d, {"lxde"})) return WallpaperWay::lxde;
    if (names(d, {"gnome", "unity", "pantheon", "budgie", "gnome-flashback", "gnome-classic"}))
        return WallpaperWay::gnome;
    // Reached only when no desktop name matched, so a desktop named in XDG_CURRENT_DESKTOP takes
    // precedence over SWAYSOCK.
    if (s.swaySocket) return WallpaperWay::sway;
    // XWayland's root window lies under the compositor's own background: nobody would see it.
    if (s.wayland) return WallpaperWay::none;
    return WallpaperWay::xroot;
}

const char* wallpaperWayName(WallpaperWay way) {
    switch (way) {
    case WallpaperWay::gnome:
        return "GNOME";
    case WallpaperWay::cinnamon:
        return "Cinnamon";
    case WallpaperWay::mate:
        return "MATE";
    case WallpaperWay::xfce:
        return "Xfce";
    case WallpaperWay::plasma:
        return "KDE Plasma";
    case WallpaperWay::lxqt:
        return "LXQt";
    case WallpaperWay::lxde:
        return "LXDE";
    case WallpaperWay::sway:
        return "sway";
    case WallpaperWay::xroot:
        return "X";
    case WallpaperWay::none:
        return "Wayland";
    }
    // Reached only for a value outside the enumerators, for example an integer cast to
    // WallpaperWay.
    return "?";
}

std::vector<SetterCommand> wallpaperCommands(WallpaperWay way, const std::string& file) {
    switch (way) {
    case WallpaperWay::gnome: {
        auto commands = gsettings("org.gnome.desktop.background", "picture-uri", fileUri(file));
        // [0] takes the single command that gsettings() returns, and it is appended after
        // picture-uri, which stays first and so decides success.
        commands.push_back(gsettings("org.gnome.desktop.background", "picture-uri-dark", fileUri(file))[0]);
        return commands;
    }
    case WallpaperWay::cinnamon:
        return gsettings("org.cinnamon.desktop.background", "picture-uri", fileUri(file));
    case WallpaperWay::mate:
        // MATE's key takes the plain path, not a file URI.
        return gsettings("org.mate.background", "picture-filename", file);
    case WallpaperWay::lxqt:
        return {{"pcmanfm-qt", {"--set-wallpaper", file}}};
    case WallpaperWay::lxde:
        return {{"pcmanfm", {"--set-wallpaper", file}}};
    case WallpaperWay::sway:
        if (!swayTakesLiterally(file)) return {};
        return {{"swaymsg", {"output", "*", "bg", file, "fill"}}};
    case WallpaperWay::plasma:
        return {{"plasma-apply-wallpaperimage", {file}}};
    case WallpaperWay::xfce:
    case WallpaperWay::xroot:
    case WallpaperWay::none:
        return {};
    }
    return {};
}

std::string fileUri(const std::string& file) {
    static const char* hex = "0123456789ABCDEF";
    std::string uri = "file://";
    for (unsigned char c : file) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 0xF];
        }
    }
    return uri;
}

std::vector<std::string> xfceImageProperties(const std::string& listing) {
    std::vector<std::string> properties;
    std::stringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
        if (line.starts_with("/backdrop/") && line.ends_with("/last-image")) properties.push_back(line);
    }
    return properties;
}

// The plugin and the config group are set before writeConfig, so the Image key lands in the
// Wallpaper/org.kde.image/General group of each desktop.
std::string plasmaScript(const std::string& file) {
    // The URI holds only unreserved characters and escapes: nothing in it can end the literal.
    return "var uri = \"" + fileUri(file) +
           "\";\n"
           "desktops().forEach(function (d) {\n"
           "    d.wallpaperPlugin = \"org.kde.image\";\n"
           "    d.currentConfigGroup = [\"Wallpaper\", \"org.kde.image\", \"General\"];\n"
           "    d.writeConfig(\"Image\", uri);\n"
           "});\n";
}

} // namespace tlv
