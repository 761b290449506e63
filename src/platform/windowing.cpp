#include "platform/windowing.h"

#include <QBitmap>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tlv {

namespace {

xcb_connection_t* x11Connection() {
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name) {
    const auto cookie = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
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
    // TITLE | MENU, no input mode, no status.
    const std::array<std::uint32_t, 5> motif{0x3, 0x4 | 0x20, 0x2 | 0x8 | 0x10, 0, 0};
    const xcb_atom_t motifHints = internAtom(c, "_MOTIF_WM_HINTS");
    if (motifHints != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, motifHints, motifHints, 32, motif.size(),
                            motif.data());
    // A utility window first (no minimise or maximise anywhere), a dialog for managers without it.
    const xcb_atom_t type = internAtom(c, "_NET_WM_WINDOW_TYPE");
    const std::array<xcb_atom_t, 2> types{internAtom(c, "_NET_WM_WINDOW_TYPE_UTILITY"),
                                          internAtom(c, "_NET_WM_WINDOW_TYPE_DIALOG")};
    if (type != XCB_ATOM_NONE)
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, type, XCB_ATOM_ATOM, 32, types.size(),
                            types.data());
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

void setWindowAlpha(QWidget* window, int opacity) {
    if (!window) return;
    window->setWindowOpacity(qBound(0, opacity, 255) / 255.0);
    if (xcb_connection_t* c = x11Connection()) xcb_flush(c);
}

void setWindowShape(QWidget* window, const QRegion& shape) {
    if (!window) return;
    if (shape.isEmpty())
        window->clearMask();
    else
        window->setMask(shape);
}

void setWindowShapeMask(QWidget* window, const QImage& mask) {
    if (!window || mask.isNull()) return;
    xcb_connection_t* c = x11Connection();
    if (!c) {
        window->setMask(QBitmap::fromImage(mask));
        return;
    }
    window->clearMask();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_setup_t* setup = xcb_get_setup(c);
    // Bits of an XY picture in the order and row padding the server asks for.
    const QImage bits = mask.convertToFormat(setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST
                                                 ? QImage::Format_MonoLSB
                                                 : QImage::Format_Mono);
    const int width = bits.width();
    const int height = bits.height();
    const int padBits = std::max<int>(setup->bitmap_format_scanline_pad, 8);
    const std::size_t stride = static_cast<std::size_t>((width + padBits - 1) / padBits * padBits / 8);
    const std::size_t rowBytes = std::min(stride, static_cast<std::size_t>(bits.bytesPerLine()));

    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, 1, pixmap, id, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(height));
    const xcb_gcontext_t gc = xcb_generate_id(c);
    xcb_create_gc(c, gc, pixmap, 0, nullptr);
    // Rows go in strips that each fit one request, whatever the server's limit.
    const std::size_t maxRequest = std::size_t{xcb_get_maximum_request_length(c)} * 4;
    const int rowsPerStrip = static_cast<int>(std::max<std::size_t>(1, (maxRequest - 64) / stride));
    std::vector<std::uint8_t> strip;
    for (int y = 0; y < height; y += rowsPerStrip) {
        const int rows = std::min(rowsPerStrip, height - y);
        strip.assign(stride * static_cast<std::size_t>(rows), 0);
        for (int r = 0; r < rows; ++r)
            std::memcpy(strip.data() + stride * static_cast<std::size_t>(r), bits.constScanLine(y + r),
                        rowBytes);
        xcb_put_image(c, XCB_IMAGE_FORMAT_XY_PIXMAP, pixmap, gc, static_cast<std::uint16_t>(width),
                      static_cast<std::uint16_t>(rows), 0, static_cast<std::int16_t>(y), 0, 1,
                      static_cast<std::uint32_t>(strip.size()), strip.data());
    }
    xcb_shape_mask(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING, id, 0, 0, pixmap);
    xcb_free_gc(c, gc);
    xcb_free_pixmap(c, pixmap);
    xcb_flush(c);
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
