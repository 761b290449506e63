#pragma once
// Every operation the programs ask of the desktop session, in one interface: the Linux
// implementation talks to the system, the recording fake of the tests only writes down the calls.
// Window-level operations (shape, opacity, stacking) take Qt widgets and live in windowing.h.
#include <filesystem>
#include <functional>
#include <string>

namespace tlv {

class Platform {
public:
    virtual ~Platform() = default;

    // Opens a file or an address with the desktop's default handler. Failures are silent.
    virtual void openDocument(const std::string& pathOrUrl) = 0;
    // Starts a program detached, without arguments and without waiting. Failures are silent.
    virtual void startProgram(const std::filesystem::path& program) = 0;
    // Asks the session manager to power off (true) or reboot (false). Failures are silent.
    virtual void shutdownComputer(bool powerOff) = 0;
    // Adds or removes the entry that starts the program with the desktop session.
    virtual void setAutostart(bool enabled, const std::filesystem::path& program) = 0;
    // Opens or closes the CD tray door; errors are ignored.
    virtual void setCdDoor(bool open) = 0;
    // Makes the picture file the desktop's wallpaper. A refused picture is not detected.
    virtual void setWallpaper(const std::filesystem::path& picture) = 0;
    // Plays a sound file to its end while the caller waits; a file that cannot be played gives the
    // desktop's bell sound instead. Failures are silent.
    virtual void playSound(const std::filesystem::path& file) = 0;
    // Shows a desktop notification from "Tolvane" with the program's icon, without waiting for
    // it. `answered`, when given, is called once, later, on the calling thread: true when a
    // notification server took the notification, false when none answered (no session bus, no
    // server, an error, or no reply within a few seconds).
    virtual void notify(const std::string& summary, const std::string& body,
                        std::function<void(bool answered)> answered) = 0;
    // True while something on the desktop can show the tray icon: an XEmbed system tray (the
    // owner of the _NET_SYSTEM_TRAY_S<screen> selection) or a StatusNotifierItem watcher.
    virtual bool trayHostPresent() = 0;
};

// The platform the program runs on: main installs the Linux implementation, tests a fake.
// Asking before one is installed throws std::logic_error.
Platform& platform();
void setPlatform(Platform* platform);

} // namespace tlv
