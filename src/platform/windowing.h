#pragma once
// Window-level desktop operations for the floating windows and tips: stacking, taskbar entry,
// click-through, opacity, shape, and the fonts that skins name. On X11 through Qt's xcb platform;
// on other Qt platforms (offscreen tests) the X-only steps do nothing.
#include <QPoint>
#include <QRegion>
#include <Qt>

class QWidget;

namespace tlv {

// Where a floating window lies in the stack: below all normal windows, or above them.
enum class WindowLevel { desktop, topmost };

// Settings of the X connection that must be made before the application object exists. The
// floating windows repaint small areas every second: shared-memory image transfer makes each
// repaint wait for a completion event (several extra wake-ups a second per window for nothing at
// these sizes), plain transfer has none. Qt's own event loop replaces GLib's, which walks all its
// sources on every wake-up: a second's tick then costs what it costs a plain X client. A value
// already in the environment is left alone.
void prepareX11Connection();

// Flags of a borderless floating window at the given level.
Qt::WindowFlags floatingWindowFlags(WindowLevel level);

// Keeps the window out of the taskbar and the pager. Call before the window is first shown.
void keepOutOfTaskbar(QWidget* window);

// Lets clicks and moves fall through to whatever lies below. Takes effect once the window is
// shown and exposed: set earlier, some window managers keep an input frame that eats the clicks.
void makeClickThrough(QWidget* window);

// A fixed-size dialog's frame: a title bar with a close box, nothing to minimise, maximise or
// resize. Qt always offers resizing in the Motif hints, and openbox keeps its minimise button for
// every window but toolbars and menus whatever the hints say. Call after the flags are set and
// before the dialog is first shown: the window manager reads the type when it maps the window.
// A dialog whose title is empty gets an empty caption, not the program's name.
void offerCloseOnly(QWidget* dialog);

// Puts a shown top-level window at a place of the screen. Under sway, which centres XWayland's
// floating windows whatever they ask, through its IPC; elsewhere an ordinary move, asked once more
// after the first mapping when the window manager put the window elsewhere. True when the place
// was asked of sway: the window gets there a moment later, when its move event arrives.
bool placeWindow(QWidget* window, QPoint at);

// Opacity 0..255. Visible only where a compositor honours it.
void setWindowAlpha(QWidget* window, int opacity);

// How a shaped window shows its shape, decided once per run from the display server. The X shape
// cuts the window where the server or a compositor that reads it draws the window (every X11
// session, and Wayland compositors that are X window managers of their own, GNOME and KDE). XWayland
// alone hands the whole rectangle to a Wayland compositor that reads no X shape (sway and the other
// wlroots compositors show cut-away corners in black): there the window gets an alpha channel,
// transparent outside the shape, and the shape only decides where clicks land.
enum class ShapedSurface { cutByServer, transparentOutside };
ShapedSurface shapedSurface();

// Shapes the window; an empty region removes the shape: the whole rectangle shows. Where the
// surface is transparentOutside, a window not yet created gets its alpha channel here, and the
// caller leaves the pixels outside the shape transparent (answered back, so that it knows).
ShapedSurface setWindowShape(QWidget* window, const QRegion& shape);

// Maps the Windows face names that skins use onto fonts installed here. Call once at start-up.
void installFontSubstitutions();

} // namespace tlv
