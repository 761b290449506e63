#pragma once
// The wallpaper rotation of the run: the rotation of the logged-in user's list, started by
// Timerpaper, "开始", "换一张" and the login, and the wallpaper window's previews and buttons
// kept in step with it.
#include "wallpaper/rotation.h"

#include <QObject>

namespace tlv {

class FloatingWindows;
class TFormpop;

class WallpaperControl : public QObject {
    Q_OBJECT
public:
    WallpaperControl(TFormpop& menu, FloatingWindows& windows, QObject* parent);

    // One change of the logged-in user's list. An error (the list unreadable, the name no file
    // name) is reported and the run goes on: by the timer, the login and "应用" once until a change
    // succeeds again, since it would come back at every tick; at a person's "换一张" every time.
    enum class Asked { byTimer, byPerson };
    void TimerpaperTimer(Asked asked = Asked::byTimer);
    // After rows were deleted in the manager.
    void redrawNext();
    bool playing() const;
    std::filesystem::path listFile() const;

    TFormpop& menu() const { return menu_; }

private:
    void syncRotation();
    void showPreviews(const std::string& next, const std::string& afterNext);

    TFormpop& menu_;
    FloatingWindows& windows_;
    WallpaperRotation rotation_;
    bool failing_ = false;
};

} // namespace tlv
