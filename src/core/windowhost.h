#pragma once
// What the tray menu asks of the floating windows. The floating-window frame implements it; until a
// window kind has registered with the frame, asking for it does nothing.
#include "core/windowkeys.h"

namespace tlv {

class WindowHost {
public:
    virtual ~WindowHost() = default;
    // Creates the window from the settings and the menu's flags, fills it, and puts it at desktop
    // level unless it is always on top. A window that already exists is left as it is.
    virtual void createWindow(WindowKey key) = 0;
    // Stores the window's place in curuser and destroys it; nothing when it does not exist.
    virtual void destroyWindow(WindowKey key) = 0;
    virtual bool windowExists(WindowKey key) const = 0;
    // Sets the opacity (0..255) of an existing window without re-creating it.
    virtual void setWindowOpacity(WindowKey key, int opacity) = 0;
    // At exit: stores the place of every existing window in curuser, in the exit order.
    virtual void storePlaces() = 0;
    // After the settings dialog's apply: every existing window takes its refresh interval anew.
    virtual void applyTimerIntervals() = 0;
};

} // namespace tlv
