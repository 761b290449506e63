// Which way each session's wallpaper takes, and the command lines handed to the setters.
#include "platform/wallpaperways.h"

#include <gtest/gtest.h>

using namespace tlv;

// Each row gives the desktop string as a session reports it (possibly several names joined by
// colons, as in "ubuntu:GNOME"), the Wayland and sway flags, and the way expected. The sway flag
// chooses sway even with an empty desktop. A Wayland session with no known desktop gets none. On X
// an empty or unlisted desktop such as i3 falls back to xroot.
TEST(WallpaperWays, EachSessionGetsItsDesktopsOwnWay) {
    const struct {
        const char* desktop;
        bool wayland, sway;
        WallpaperWay way;
    } cases[] = {
        {"GNOME", false, false, WallpaperWay::gnome},
        {"ubuntu:GNOME", true, false, WallpaperWay::gnome},
        {"Pantheon", false, false, WallpaperWay::gnome},
        {"Budgie:GNOME", false, false, WallpaperWay::gnome},
        {"Unity", false, false, WallpaperWay::gnome},
        {"X-Cinnamon", false, false, WallpaperWay::cinnamon},
        {"MATE", false, false, WallpaperWay::mate},
        {"XFCE", false, false, WallpaperWay::xfce},
        {"KDE", true, false, WallpaperWay::plasma},
        {"LXQt", false, false, WallpaperWay::lxqt},
        {"LXDE", false, false, WallpaperWay::lxde},
        {"sway", true, true, WallpaperWay::sway},
        {"", true, true, WallpaperWay::sway},
        {"Hyprland", true, false, WallpaperWay::none},
        {"", true, false, WallpaperWay::none},
        {"", false, false, WallpaperWay::xroot},
        {"i3", false, false, WallpaperWay::xroot},
    };
    // The message prints the desktop and the Wayland flag so a failing row can be found, but not
    // the sway flag, so the two empty-desktop Wayland rows tell apart only by their expected way.
    for (const auto& c : cases)
        EXPECT_EQ(chooseWallpaperWay({c.desktop, c.wayland, c.sway}), c.way) << c.desktop << " " << c.wayland;
}

// The path holds CJK letters and a space. It must come back unchanged as a single element of the
// argument list, never split at the space.
TEST(WallpaperWays, CommandsCarryThePathAsOneArgument) {
    const std::string file = "/home/me/壁纸/a b.bmp";
    // The URI form the GNOME family expects: each UTF-8 byte of 壁纸 becomes %XX, and the space
    // becomes %20.
    const std::string uri = "file:///home/me/%E5%A3%81%E7%BA%B8/a%20b.bmp";
    // GNOME writes both picture-uri and picture-uri-dark, so a session in the dark style shows the
    // same picture. The "GNOME, dark style" row of the setters test reads the dark key back.
    EXPECT_EQ(wallpaperCommands(WallpaperWay::gnome, file),
              (std::vector<SetterCommand>{
                  {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri", uri}},
                  {"gsettings", {"set", "org.gnome.desktop.background", "picture-uri-dark", uri}}}));
    EXPECT_EQ(wallpaperCommands(WallpaperWay::cinnamon, file),
              (std::vector<SetterCommand>{
                  {"gsettings", {"set", "org.cinnamon.desktop.background", "picture-uri", uri}}}));
    // MATE's key takes the plain file path, not a URI.
    EXPECT_EQ(wallpaperCommands(WallpaperWay::mate, file),
              (std::vector<SetterCommand>{
                  {"gsettings", {"set", "org.mate.background", "picture-filename", file}}}));
    EXPECT_EQ(wallpaperCommands(WallpaperWay::plasma, file),
              (std::vector<SetterCommand>{{"plasma-apply-wallpaperimage", {file}}}));
}

TEST(WallpaperWays, SwayGetsOnlyPathsItsCommandLanguageTakesLiterally) {
    // sway splits its commands at ; and , and expands $VAR, $(...), globs and spaces in the path.
    EXPECT_EQ(
        wallpaperCommands(WallpaperWay::sway, "/tmp/app/paper-17.bmp"),
        (std::vector<SetterCommand>{{"swaymsg", {"output", "*", "bg", "/tmp/app/paper-17.bmp", "fill"}}}));
    // Non-ASCII letters alone do not stop sway. Only the characters below do.
    EXPECT_FALSE(wallpaperCommands(WallpaperWay::sway, "/home/me/壁纸/风景.bmp").empty());
    // An empty command list means the sway way sets nothing for that path. The cases cover a
    // space, $( ) and backquote substitution, both separators, a glob, a variable, double quotes
    // and a newline.
    for (const char* file :
         {"/tmp/a b.bmp", "/tmp/$(touch x).bmp", "/tmp/`id`.bmp", "/tmp/a;exit.bmp", "/tmp/a,exit.bmp",
          "/tmp/*.bmp", "/tmp/$HOME.bmp", "/tmp/\"q\".bmp", "/tmp/a\nb.bmp"})
        EXPECT_TRUE(wallpaperCommands(WallpaperWay::sway, file).empty()) << file;
}

TEST(WallpaperWays, PlasmaScriptHoldsTheUriInsideItsStringLiteral) {
    // The path carries a double quote, a closing parenthesis, a semicolon, a backslash and U+2028
    // (the bytes E2 80 A8). Each could end or break a script string literal.
    const std::string script = plasmaScript("/tmp/\"); evil(\"\\\xE2\x80\xA8.bmp");
    // Each of those characters appears percent-encoded between one pair of double quotes, so the
    // whole URI stays one literal in the script.
    EXPECT_NE(script.find("\"file:///tmp/%22%29%3B%20evil%28%22%5C%E2%80%A8.bmp\""), std::string::npos)
        << script;
}

TEST(WallpaperWays, XfceImagePropertiesAreTheLastImagesOfTheBackdrops) {
    // A listing as xfconf-query prints it: only the last-image entries under /backdrop are kept.
    // The color-style and desktop-icons lines are dropped, and the trailing \r of a CRLF line is
    // stripped.
    const std::string listing = "/backdrop/screen0/monitorVGA-1/workspace0/color-style\n"
                                "/backdrop/screen0/monitorVGA-1/workspace0/last-image\n"
                                "/backdrop/screen0/monitoreDP-1/workspace1/last-image\r\n"
                                "/desktop-icons/style\n";
    EXPECT_EQ(xfceImageProperties(listing),
              (std::vector<std::string>{"/backdrop/screen0/monitorVGA-1/workspace0/last-image",
                                        "/backdrop/screen0/monitoreDP-1/workspace1/last-image"}));
}
