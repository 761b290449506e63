#include "platform/screenput.h"

#include "platform/x11connection.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace tlv {

namespace {

// Pixels of depth 24 travel as the little-endian 32-bit words that QImage::Format_RGB32 holds.
bool serverTakesRgb32(xcb_connection_t* c) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST) return false;
    if (xcb_setup_roots_iterator(setup).data->root_depth != 24) return false;
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem; xcb_format_next(&format))
        if (format.data->depth == 24)
            return format.data->bits_per_pixel == 32 && format.data->scanline_pad == 32;
    return false;
}

constexpr std::size_t kPutImageHeaderBytes = 24;

} // namespace

ScreenPut::ScreenPut(QWidget* widget) : QObject(widget), widget_(widget) {}

ScreenPut::~ScreenPut() {
    if (xcb_connection_t* c = gc_ ? x11Connection() : nullptr) xcb_free_gc(c, gc_);
}

bool ScreenPut::put(const QImage& picture, const QRegion& region) {
    xcb_connection_t* c = x11Connection();
    QWidget* top = widget_->window();
    QWindow* window = top->windowHandle();
    if (!c || !window || !window->isExposed() || window->format().hasAlpha() ||
        picture.format() != QImage::Format_RGB32 || widget_->devicePixelRatioF() != 1.0)
        return false;
    static const bool rgb32 = serverTakesRgb32(c);
    if (!rgb32) return false;
    watch(window);

    const auto drawable = static_cast<xcb_window_t>(top->winId());
    if (!gc_) {
        // No exposure events: a put onto a window is never copied from anywhere hidden.
        const std::uint32_t noExposures = 0;
        gc_ = xcb_generate_id(c);
        xcb_create_gc(c, gc_, drawable, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    }
    const QPoint offset = widget_->mapTo(top, QPoint());
    // A request may not exceed the server's limit: a large area goes in bands of rows.
    const std::size_t maxBytes = std::size_t{xcb_get_maximum_request_length(c)} * 4;
    // Only where the widget shows: X knows nothing of the widgets above it or of its parent's edges.
    const QRegion inside = region.intersected(picture.rect()).intersected(widget_->visibleRegion());
    std::vector<std::uint32_t> rows;
    for (const QRect& r : inside) {
        const std::size_t rowBytes = std::size_t(r.width()) * 4;
        const int bandRows =
            static_cast<int>(std::max<std::size_t>(1, (maxBytes - kPutImageHeaderBytes) / rowBytes));
        for (int first = r.top(); first <= r.bottom(); first += bandRows) {
            const int height = std::min(bandRows, r.bottom() + 1 - first);
            rows.resize(std::size_t(r.width()) * std::size_t(height));
            for (int y = 0; y < height; ++y)
                std::memcpy(rows.data() + std::size_t(y) * std::size_t(r.width()),
                            reinterpret_cast<const std::uint32_t*>(picture.constScanLine(first + y)) +
                                r.left(),
                            rowBytes);
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, gc_, static_cast<std::uint16_t>(r.width()),
                          static_cast<std::uint16_t>(height),
                          static_cast<std::int16_t>(offset.x() + r.left()),
                          static_cast<std::int16_t>(offset.y() + first), 0, 24,
                          static_cast<std::uint32_t>(rows.size() * 4),
                          reinterpret_cast<const std::uint8_t*>(rows.data()));
        }
    }
    // Qt's plain event loop (the one prepareX11Connection asks for) flushes the connection every
    // time round, so the pixels go out with the tick's other repaints in one write; GLib's loop
    // does not, and gets them sent now.
    static const bool loopFlushes = QAbstractEventDispatcher::instance() &&
                                    QAbstractEventDispatcher::instance()->inherits("QXcbUnixEventDispatcher");
    if (!loopFlushes) xcb_flush(c);
    return true;
}

void ScreenPut::watch(QWindow* window) {
    if (watched_ == window) return;
    if (watched_) watched_->removeEventFilter(this);
    watched_ = window;
    window->installEventFilter(this);
}

bool ScreenPut::eventFilter(QObject* watched, QEvent* event) {
    // Marked before Qt handles the exposure, so that Qt paints the widget into its backing store
    // and shows that, not the hands the store held before the puts.
    if (watched == watched_ && event->type() == QEvent::Expose) widget_->update();
    return false;
}

} // namespace tlv
