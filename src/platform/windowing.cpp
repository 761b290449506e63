#include "platform/windowing.h"

#include "platform/swayplacement.h"
#include "platform/x11connection.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtMath>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

namespace tlv {

xcb_connection_t* x11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

namespace {

// An atom stays the same while the server runs, so each is asked for once (a round trip), not
// again by every window shown at start-up.
xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    static xcb_connection_t* askedOf = nullptr;
    static std::unordered_map<std::string, xcb_atom_t> known;
    if (c != askedOf) {
        known.clear();
        askedOf = c;
    }
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    if (atom != XCB_ATOM_NONE) known.emplace(name, atom);
    return atom;
}

// The name the running window manager gives itself on its check window, or "" without one.
std::string windowManagerName(xcb_connection_t* c) {
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t check = internAtom(c, "_NET_SUPPORTING_WM_CHECK");
    const xcb_atom_t name = internAtom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(c, "UTF8_STRING");
    if (!screen || check == XCB_ATOM_NONE || name == XCB_ATOM_NONE) return {};
    xcb_window_t manager = XCB_WINDOW_NONE;
    if (auto* reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, screen->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr)) {
        if (xcb_get_property_value_length(reply) == 4)
            std::memcpy(&manager, xcb_get_property_value(reply), sizeof manager);
        free(reply);
    }
    if (manager == XCB_WINDOW_NONE) return {};
    std::string text;
    if (auto* reply =
            xcb_get_property_reply(c, xcb_get_property(c, 0, manager, name, utf8, 0, 64), nullptr)) {
        const int length = xcb_get_property_value_length(reply);
        if (length > 0)
            text.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                        static_cast<std::size_t>(length));
        free(reply);
    }
    return text;
}

// XWayland names itself with an extension from version 23.1 on; in every version it names its
// RandR outputs, after which Qt names its screens, "XWAYLAND<n>".
bool serverIsXWayland(xcb_connection_t* c) {
    static constexpr char kName[] = "XWAYLAND";
    if (auto* reply =
            xcb_query_extension_reply(c, xcb_query_extension(c, sizeof kName - 1, kName), nullptr)) {
        const bool present = reply->present != 0;
        free(reply);
        if (present) return true;
    }
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [](const QScreen* screen) {
        return screen->name().startsWith(QLatin1String("XWAYLAND"));
    });
}

// Where clicks land on the window: inside the region only, or everywhere for an empty one. A
// window that lets every click through (Qt's empty input shape) keeps doing so.
void setInputShape(QWidget* window, const QRegion& shape) {
    xcb_connection_t* c = x11Connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!c || window->windowFlags().testFlag(Qt::WindowTransparentForInput)) return;
    if (shape.isEmpty()) {
        xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, id, 0, 0, XCB_NONE);
    } else {
        const qreal ratio = window->devicePixelRatioF();
        std::vector<xcb_rectangle_t> rects;
        rects.reserve(static_cast<std::size_t>(shape.rectCount()));
        for (const QRect& r : shape) {
            const QRect native(
                QPoint(qFloor(r.left() * ratio), qFloor(r.top() * ratio)),
                QPoint(qCeil((r.right() + 1) * ratio) - 1, qCeil((r.bottom() + 1) * ratio) - 1));
            rects.push_back({static_cast<std::int16_t>(native.x()), static_cast<std::int16_t>(native.y()),
                             static_cast<std::uint16_t>(native.width()),
                             static_cast<std::uint16_t>(native.height())});
        }
        xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, id, 0, 0,
                             static_cast<std::uint32_t>(rects.size()), rects.data());
    }
    xcb_flush(c);
}

// Waits for the first exposure of a window, then marks it transparent for input.
class ClickThroughOnExpose : public QObject {
public:
    explicit ClickThroughOnExpose(QWindow* window) : QObject(window), window_(window) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            window_->setFlag(Qt::WindowTransparentForInput, true);
            window_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWindow> window_;
};

// Some window managers take the place asked before mapping for the place of their frame and put a
// borderless window a frame's width off it (i3 for a floating window whose border the Motif hints
// remove afterwards). At the first exposure the window is where the manager put it: when that is
// not the place asked for, it is asked again, which every X11 manager honours for a floating window.
class PlaceOnExpose : public QObject {
public:
    PlaceOnExpose(QWindow* window, QPoint at) : QObject(window), window_(window), at_(at) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Expose && window_->isExposed()) {
            window_->removeEventFilter(this);
            replace();
            deleteLater();
        }
        return false;
    }

private:
    void replace() const {
        xcb_connection_t* c = x11Connection();
        const xcb_screen_t* screen = c ? xcb_setup_roots_iterator(xcb_get_setup(c)).data : nullptr;
        if (!screen || !window_) return;
        const auto id = static_cast<xcb_window_t>(window_->winId());
        auto* reply =
            xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, screen->root, 0, 0), nullptr);
        if (!reply) return;
        const QPoint actual(reply->dst_x, reply->dst_y);
        free(reply);
        if (actual == at_) return;
        const std::array<std::uint32_t, 2> place{static_cast<std::uint32_t>(at_.x()),
                                                 static_cast<std::uint32_t>(at_.y())};
        xcb_configure_window(c, id, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place.data());
        xcb_flush(c);
    }

    QPointer<QWindow> window_;
    QPoint at_;
};

} // namespace

void prepareX11Connection() {
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB")) qputenv("QT_NO_GLIB", "1");
}

Qt::WindowFlags floatingWindowFlags(WindowLevel level) {
    // A click on a desktop window leaves the keyboard with the window the user was typing in.
    Qt::WindowFlags flags =
        Qt::Window | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint | Qt::WindowDoesNotAcceptFocus;
    flags |= level == WindowLevel::topmost ? Qt::WindowStaysOnTopHint : Qt::WindowStaysOnBottomHint;
    return flags;
}

void keepOutOfTaskbar(QWidget* window) {
    xcb_connection_t* c = x11Connection();
    if (!c || !window) return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const std::array<xcb_atom_t, 2> skip{internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"),
                                         internAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
    if (state == XCB_ATOM_NONE) return;
    // The window is not mapped yet: the window manager reads the property when it maps it, and
    // Qt merges its own stacking states into what is already there.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, skip.size(), skip.data());
    xcb_flush(c);
}

void offerCloseOnly(QWidget* dialog) {
    xcb_connection_t* c = x11Connection();
    if (!c || !dialog) return;
    const auto id = static_cast<xcb_window_t>(dialog->winId());
    // Motif hints: flags (functions, decorations), functions MOVE | CLOSE, decorations BORDER |
    // TITLE | MENU, no input mode, no status. Most window managers take their buttons from these.
    const std::array<std::uint32_t, 5> motif{0x3, 0x4 | 0x20, 0x2 | 0x8 | 0x10, 0, 0};
    const xcb_atom_t motifHints = internAtom(c, "_MOTIF_WM_HINTS");
    if (motifHints != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32, motif.size(),
                            motif.data());
    // Openbox lets no hint remove minimise; only the toolbar type does, which it otherwise treats as
    // it treats utility windows (focus, stacking with the program's other windows). Other managers
    // get the plain dialog type, which says what the window is.
    std::vector<xcb_atom_t> types;
    if (windowManagerName(c) == "Openbox") types.push_back(internAtom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR"));
    types.push_back(internAtom(c, "_NET_WM_WINDOW_TYPE_DIALOG"));
    const xcb_atom_t type = internAtom(c, "_NET_WM_WINDOW_TYPE");
    if (type != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32,
                            static_cast<std::uint32_t>(types.size()), types.data());
    // A dialog without a caption shows none; Qt would put the program's name in an empty title.
    if (dialog->windowTitle().isEmpty()) {
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr);
        const xcb_atom_t name = internAtom(c, "_NET_WM_NAME");
        const xcb_atom_t utf8 = internAtom(c, "UTF8_STRING");
        if (name != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, name, utf8, 8, 0, nullptr);
    }
    xcb_flush(c);
}

void makeClickThrough(QWidget* window) {
    if (!window) return;
    window->winId();
    QWindow* handle = window->windowHandle();
    if (!handle) return;
    if (handle->isExposed())
        handle->setFlag(Qt::WindowTransparentForInput, true);
    else
        new ClickThroughOnExpose(handle); // owned by the window, removes itself when done
}

bool placeWindow(QWidget* window, QPoint at) {
    if (!window) return false;
    static SwayPlacement* const sway = [] {
        xcb_connection_t* c = x11Connection();
        return c ? SwayPlacement::instance(windowManagerName(c)) : nullptr;
    }();
    if (sway && window->isVisible()) {
        // sway maps the window a moment after the X server: a first placing may have to wait.
        constexpr int kTries = 40;
        sway->place(window->winId(), at, kTries);
        return true;
    }
    window->move(at);
    if (QWindow* handle = window->windowHandle(); handle && !handle->isExposed() && x11Connection())
        new PlaceOnExpose(handle, at); // owned by the window, removes itself when done
    return false;
}

void setWindowAlpha(QWidget* window, int opacity) {
    if (!window) return;
    window->setWindowOpacity(qBound(0, opacity, 255) / 255.0);
    if (xcb_connection_t* c = x11Connection()) xcb_flush(c);
}

ShapedSurface shapedSurface() {
    static const ShapedSurface surface = [] {
        xcb_connection_t* c = x11Connection();
        return c && serverIsXWayland(c) ? ShapedSurface::transparentOutside : ShapedSurface::cutByServer;
    }();
    return surface;
}

ShapedSurface setWindowShape(QWidget* window, const QRegion& shape) {
    if (!window) return ShapedSurface::cutByServer;
    // The visual, with or without alpha, is chosen when the native window is created.
    if (shapedSurface() == ShapedSurface::transparentOutside && !window->testAttribute(Qt::WA_WState_Created))
        window->setAttribute(Qt::WA_TranslucentBackground);
    if (shapedSurface() == ShapedSurface::transparentOutside &&
        window->testAttribute(Qt::WA_TranslucentBackground)) {
        // No X shape, which XWayland would use to leave the pixels outside it undrawn.
        window->clearMask();
        setInputShape(window, shape);
        return ShapedSurface::transparentOutside;
    }
    if (shape.isEmpty())
        window->clearMask();
    else
        window->setMask(shape);
    return ShapedSurface::cutByServer;
}

void installFontSubstitutions() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    const QStringList sans{QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei")};
    const QStringList mono{QStringLiteral("Noto Sans Mono CJK SC"),
                           QStringLiteral("WenQuanYi Micro Hei Mono"), QStringLiteral("Noto Sans CJK SC")};
    // Faces of Chinese and Western Windows desktops as skins name them, in both spellings.
    const QStringList proportional =
        QStringLiteral(
            "宋体,新宋体,黑体,微软雅黑,楷体,楷体_GB2312,仿宋,仿宋_GB2312,隶书,幼圆,华文细黑,华文黑体,"
            "华文楷体,华文宋体,华文中宋,华文仿宋,华文彩云,华文琥珀,华文隶书,华文行楷,华文新魏,方正舒体,"
            "方正姚体,SimSun,NSimSun,SimHei,Microsoft YaHei,KaiTi,KaiTi_GB2312,FangSong,FangSong_GB2312,"
            "LiSu,YouYuan,Tahoma,Arial,Arial Black,Verdana,Times New Roman,Georgia,Trebuchet MS,"
            "Comic Sans MS,Impact,MS Sans Serif,MS Serif,Microsoft Sans Serif,Segoe UI,System,"
            "MS Shell Dlg,MS Shell Dlg 2")
            .split(QLatin1Char(','));
    const QStringList fixed = QStringLiteral("Courier New,Courier,Fixedsys,Terminal,Lucida Console,Consolas")
                                  .split(QLatin1Char(','));
    for (const QString& face : proportional) QFont::insertSubstitutions(face, sans);
    for (const QString& face : fixed) QFont::insertSubstitutions(face, mono);
}

} // namespace tlv
