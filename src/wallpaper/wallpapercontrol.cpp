/*
 * Connects the rotation to the running program. Every run first points the rotation at the current
 * user's list file and the shared converted-picture name, then runs it, sending previews to the
 * wallpaper window when one exists. Errors go to reportError, and failing_ silences repeats from
 * runs the timer starts.
 */
#include "wallpaper/wallpapercontrol.h"

#include "core/appstate.h"
#include "core/errorbox.h"
#include "core/settings.h"
#include "core/trayitems.h"
#include "core/traymenu.h"
#include "core/users.h"
#include "platform/platform.h"
#include "skin/floatingwindows.h"
#include "wallpaper/wallpaperwindow.h"

namespace tlv {

WallpaperControl::WallpaperControl(TFormpop& menu, FloatingWindows& windows, QObject* parent)
    : QObject(parent), menu_(menu), windows_(windows),
      rotation_({}, {}, [](const std::filesystem::path& picture) { platform().setWallpaper(picture); }) {
    rotation_.setPreviews(
        [this](const std::string& next, const std::string& afterNext) { showPreviews(next, afterNext); });
}

std::filesystem::path WallpaperControl::listFile() const {
    return UserFilePath(apppath(), curuser.name, "paper.dat");
}

// The user may change (login) after the control was made: every run asks for the current files.
void WallpaperControl::syncRotation() {
    rotation_.setListFile(listFile());
    rotation_.setConvertedFile(apppath() / "paper.bmp");
}

void WallpaperControl::TimerpaperTimer(Asked asked) {
    try {
        syncRotation();
        rotation_.TimerpaperTimer();
        // Cleared by any run that does not throw, including one that finds an empty list.
        failing_ = false;
    } catch (const std::exception& e) {
        if (!failing_ || asked == Asked::byPerson) reportError(QString::fromUtf8(e.what()));
        failing_ = true;
    }
}

void WallpaperControl::redrawNext() {
    syncRotation();
    rotation_.redrawNext();
}

bool WallpaperControl::playing() const {
    return menu_.isChecked(items::paperPlay);
}

void WallpaperControl::showPreviews(const std::string& next, const std::string& afterNext) {
    // With no wallpaper window open, the previews are dropped while the wallpaper still changes.
    if (auto* window = dynamic_cast<TFormfupaper*>(windows_.window(WindowKey::paper)))
        window->showPreviews(QString::fromStdString(next), QString::fromStdString(afterNext));
}

} // namespace tlv
