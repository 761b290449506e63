#pragma once
// The desktop operations on a Linux session: xdg-open, detached starts, systemd-logind, XDG autostart
// entries, the CD-ROM ioctls and desktop notifications.
#include "platform/platform.h"

#include <QImage>

namespace tlv {

class LinuxPlatform final : public Platform {
public:
    void openDocument(const std::string& pathOrUrl) override;
    void startProgram(const std::filesystem::path& program) override;
    void shutdownComputer(bool powerOff) override;
    void setAutostart(bool enabled, const std::filesystem::path& program) override;
    void setCdDoor(bool open) override;
    // By the desktop environment's own setting, else the X root window's pixmap.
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
};

} // namespace tlv
