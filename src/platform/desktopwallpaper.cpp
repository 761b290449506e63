// LinuxPlatform::setWallpaper: the session's own way, run by one setter for the whole run.
#include "platform/linux_platform.h"
#include "platform/wallpapersetter.h"

#include <QString>

#include <iostream>

namespace tlv {

void LinuxPlatform::setNoticeHandler(std::function<void(const std::string& text)> handler) {
    notice_ = std::move(handler);
}

void LinuxPlatform::setWallpaper(const std::filesystem::path& picture) {
    if (!wallpaper_)
        wallpaper_ =
            std::make_unique<WallpaperSetter>(currentWallpaperSession(), [this](const QString& text) {
                std::cerr << "tolvane: " << text.toStdString() << '\n';
                if (notice_) notice_(text.toStdString());
            });
    wallpaper_->apply(QString::fromStdString(std::filesystem::absolute(picture).string()));
}

} // namespace tlv
