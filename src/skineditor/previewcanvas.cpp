/*
 * Shows the preview image zoomed over a checkerboard and translates the mouse and keys into
 * picture pixels, reporting through the std::function members the owner sets; any callback left
 * empty is skipped. show replaces the image, hot spots and handles together and reapplies the
 * zoom, so the widget's fixed size follows the new image. Mouse moves and button changes go
 * through report, which calls mouseChanged only when the spot or the pressed state changes. A left
 * press selects the smallest handle under the pointer and starts a drag; later moves and the
 * release report offsets from the press point, and arrow keys nudge the selection when no drag is
 * running.
 */
#include "skineditor/previewcanvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <cmath>

namespace tlv {

namespace {

// The checkerboard behind transparent pixels, in screen pixels whatever the zoom.
const QPixmap& checkerboard() {
    static const QPixmap tile = [] {
        QPixmap pixmap(16, 16);
        pixmap.fill(QColor(0xFF, 0xFF, 0xFF));
        QPainter p(&pixmap);
        p.fillRect(0, 0, 8, 8, QColor(0xCC, 0xCC, 0xCC));
        p.fillRect(8, 8, 8, 8, QColor(0xCC, 0xCC, 0xCC));
        return pixmap;
    }();
    return tile;
}

} // namespace

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
}

void PreviewCanvas::show(const QImage& image, std::vector<QRect> hotSpots,
                         std::vector<PreviewHandle> handles) {
    image_ = image;
    hotSpots_ = std::move(hotSpots);
    // The selection is kept only while the handle count stays the same; a different count means
    // another set of parts, where the old index could point at something else.
    if (handles.size() != handles_.size()) selected_ = -1; // another skin's parts
    handles_ = std::move(handles);
    setZoom(zoom_);
    update();
}

void PreviewCanvas::setZoom(double zoom) {
    zoom_ = zoom;
    // The size is rounded and never below 1 pixel: a 300-pixel-wide image at zoom 1.5 gives 450,
    // and an empty image gives 1×1.
    setFixedSize(std::max(1, static_cast<int>(std::lround(image_.width() * zoom_))),
                 std::max(1, static_cast<int>(std::lround(image_.height() * zoom_))));
    update();
}

QPoint PreviewCanvas::toPicture(QPointF canvasPoint) const {
    // floor rather than truncation keeps points left of or above the origin negative instead of
    // folding them into pixel 0; at zoom 2, canvas x 5 maps to picture x 2.
    return QPoint(static_cast<int>(std::floor(canvasPoint.x() / zoom_)),
                  static_cast<int>(std::floor(canvasPoint.y() / zoom_)));
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The checkerboard is drawn before the painter is scaled, so its squares stay 8 screen pixels
    // at any zoom.
    painter.drawTiledPixmap(event->rect(), checkerboard(), event->rect().topLeft());
    painter.save();
    painter.scale(zoom_, zoom_);
    // Pixels stay sharp squares when zoomed in, as a person placing things wants to see them.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < 1.0);
    painter.drawImage(QPoint(0, 0), image_);
    painter.restore();
    if (selected_ >= 0 && selected_ < static_cast<int>(handles_.size())) {
        const QRectF box = QRectF(handles_[static_cast<std::size_t>(selected_)].box);
        const QRectF shown(box.x() * zoom_, box.y() * zoom_, box.width() * zoom_, box.height() * zoom_);
        painter.setPen(QPen(QColor(0, 120, 215), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // The box is scaled by hand rather than by the painter, so the dashed pen stays one screen
        // pixel wide; the adjustment puts the outline one pixel outside the box at the left and
        // top.
        painter.drawRect(shown.adjusted(-1, -1, 0, 0));
    }
}

int PreviewCanvas::spotAt(QPoint point) const {
    for (std::size_t i = 0; i < hotSpots_.size(); ++i)
        if (hotSpots_[i].contains(point)) return static_cast<int>(i);
    return -1;
}

// The smallest handle under the point: a label wins over the grid or picture it lies on.
int PreviewCanvas::handleAt(QPoint point) const {
    int found = -1;
    long long area = 0;
    for (std::size_t i = 0; i < handles_.size(); ++i) {
        const QRect& box = handles_[i].box;
        const long long size = static_cast<long long>(box.width()) * box.height();
        // With `<=`, a later handle wins when two handles have the same area.
        if (box.contains(point) && (found < 0 || size <= area)) {
            found = static_cast<int>(i);
            area = size;
        }
    }
    return found;
}

void PreviewCanvas::report(int spot, bool pressed) {
    // Repeated moves inside the same spot with the button state unchanged produce no callback.
    if (spot == spot_ && pressed == pressed_) return;
    spot_ = spot;
    pressed_ = pressed;
    if (mouseChanged) mouseChanged(spot, pressed);
}

void PreviewCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = toPicture(event->position());
    if (pointerMoved) pointerMoved(at);
    // The offset is always measured from the press point, not from the previous move, and it is
    // reported unfinished.
    if (dragFrom_ && selected_ >= 0 && handleMoved) handleMoved(selected_, at - *dragFrom_, false);
    report(spotAt(at), pressed_);
}

void PreviewCanvas::mousePressEvent(QMouseEvent* event) {
    const QPoint at = toPicture(event->position());
    if (event->button() == Qt::LeftButton) {
        selected_ = handleAt(at);
        // A press on empty space clears the selection and starts no drag.
        dragFrom_ = selected_ >= 0 ? std::optional<QPoint>(at) : std::nullopt;
        update();
    }
    report(spotAt(at), true);
}

void PreviewCanvas::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint at = toPicture(event->position());
    // Only the left button ends a drag; releasing another button leaves it running.
    if (event->button() == Qt::LeftButton && dragFrom_) {
        const QPoint offset = at - *dragFrom_;
        dragFrom_.reset();
        if (selected_ >= 0 && handleMoved) handleMoved(selected_, offset, true);
    }
    report(spotAt(at), false);
}

void PreviewCanvas::leaveEvent(QEvent*) {
    if (pointerMoved) pointerMoved(std::nullopt);
    report(-1, false);
}

void PreviewCanvas::keyPressEvent(QKeyEvent* event) {
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    QPoint offset;
    switch (event->key()) {
    case Qt::Key_Left:
        offset = QPoint(-step, 0);
        break;
    case Qt::Key_Right:
        offset = QPoint(step, 0);
        break;
    case Qt::Key_Up:
        offset = QPoint(0, -step);
        break;
    case Qt::Key_Down:
        offset = QPoint(0, step);
        break;
    default:
        return QWidget::keyPressEvent(event);
    }
    // Arrow keys with no selection, or during a drag, go to the base class instead of being used
    // here.
    if (selected_ < 0 || dragFrom_) return QWidget::keyPressEvent(event);
    if (handleNudged) handleNudged(selected_, offset);
}

void PreviewCanvas::wheelEvent(QWheelEvent* event) {
    // Without Ctrl the event is ignored, so Qt passes it on to the parent, which can then scroll.
    if (!(event->modifiers() & Qt::ControlModifier) || !zoomStepped) return event->ignore();
    const int delta = event->angleDelta().y();
    // Only the direction counts: an angle delta of 120 or of 360 is one step either way.
    if (delta != 0) zoomStepped(delta > 0 ? 1 : -1);
    event->accept();
}

} // namespace tlv
