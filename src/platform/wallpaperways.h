#pragma once
// How the wallpaper reaches the desktop of the session: each desktop environment keeps it in its
// own settings store, sway takes it over its IPC, and an X session without either shows the root
// window's pixmap. Only the choice and the command lines live here; wallpapersetter.h runs them.
#include <string>
#include <vector>

namespace tlv {

enum class WallpaperWay {
    gnome,    // GNOME, Unity, Pantheon, Budgie: org.gnome.desktop.background (gsettings)
    cinnamon, // org.cinnamon.desktop.background
    mate,     // org.mate.background
    xfce,     // every last-image of the xfce4-desktop channel (xfconf-query)
    plasma,   // plasma-apply-wallpaperimage, or Plasma's scripting call over D-Bus without it
    lxqt,     // pcmanfm-qt --set-wallpaper
    lxde,     // pcmanfm --set-wallpaper
    sway,     // swaymsg output * bg FILE fill
    xroot,    // the X root window's pixmap
    none,     // a Wayland session with no known way: nothing is drawn where nobody sees it
};

// What the choice depends on, read once from the environment by currentWallpaperSession().
struct WallpaperSession {
    std::string currentDesktop; // XDG_CURRENT_DESKTOP: names separated by ':'
    bool wayland = false;       // WAYLAND_DISPLAY set or XDG_SESSION_TYPE=wayland
    bool swaySocket = false;    // SWAYSOCK set
};

WallpaperSession currentWallpaperSession();
WallpaperWay chooseWallpaperWay(const WallpaperSession& session);
// A short name for messages ("GNOME", "Xfce", "sway" …).
const char* wallpaperWayName(WallpaperWay way);

// A program and its arguments: started directly, never through a shell.
struct SetterCommand {
    std::string program;
    std::vector<std::string> arguments;
    bool operator==(const SetterCommand&) const = default;
};

// The commands that set an absolute picture path, in order. The first decides success; the ones
// after it are extras a desktop may lack (GNOME before 42 has no picture-uri-dark). Empty for the
// ways not run as plain commands (xfce, xroot, none) and for a path sway's command language could
// not take literally.
std::vector<SetterCommand> wallpaperCommands(WallpaperWay way, const std::string& file);

// file:// URI of an absolute path, every byte outside the unreserved set percent-encoded.
std::string fileUri(const std::string& file);
// Xfce: the properties of `xfconf-query -c xfce4-desktop -l` that hold a picture.
std::vector<std::string> xfceImageProperties(const std::string& listing);
// Plasma's script that gives every desktop the picture (its file URI).
std::string plasmaScript(const std::string& file);

} // namespace tlv
