#pragma once
// The desktop operations on a Linux session: xdg-open, detached starts, systemd-logind, XDG autostart
// entries, the CD-ROM ioctls and desktop notifications.
#include "platform/platform.h"

#include <QImage>
#include <functional>
#include <memory>
#include <thread>

namespace tlv {

class WallpaperSetter;

class LinuxPlatform final : public Platform {
public:
    LinuxPlatform();
    LinuxPlatform(const LinuxPlatform&) = delete;
    LinuxPlatform& operator=(const LinuxPlatform&) = delete;
    // Waits for a chime still playing (at most its time limit), so no sound thread outlives the
    // libraries it runs in.
    ~LinuxPlatform() override;

    // Where the platform tells the person about something it could not do (a wallpaper that did
    // not reach the desktop), once per kind of failure. The text is also written to stderr.
    void setNoticeHandler(std::function<void(const std::string& text)> handler);

    void openDocument(const std::string& pathOrUrl) override;
    void startProgram(const std::filesystem::path& program) override;
    void shutdownComputer(bool powerOff) override;
    void setAutostart(bool enabled, const std::filesystem::path& program) override;
    void setCdDoor(bool open) override;
    // By the session's own way (wallpaperways.h), never waiting: returns before the desktop has it.
    void setWallpaper(const std::filesystem::path& picture) override;
    void playSound(const std::filesystem::path& file) override;
    // org.freedesktop.Notifications on the session bus, asked asynchronously.
    void notify(const std::string& summary, const std::string& body,
                std::function<void(bool answered)> answered) override;
    bool trayHostPresent() override;
    // The picture the notifications carry (the program's icon; drawn by the program, so a
    // portable folder without an installed icon theme entry still shows it).
    void setNotificationIcon(const QImage& icon) { notificationIcon_ = icon; }

    // The text handed to xdg-open: one starting with '-' made an absolute path, so that no text can
    // be taken for an option; every other text as it is.
    static std::string openArgument(const std::string& pathOrUrl);
    // $XDG_CONFIG_HOME/autostart/tolvane.desktop (~/.config when unset).
    static std::filesystem::path autostartEntry();
    // The entry's text; Exec quotes the path as the desktop entry format asks.
    static std::string autostartText(const std::filesystem::path& program);

private:
    QImage notificationIcon_;
    std::thread chime_; // the latest chime, played off the user-interface thread
    std::function<void(const std::string& text)> notice_;
    std::unique_ptr<WallpaperSetter> wallpaper_;
};

} // namespace tlv
