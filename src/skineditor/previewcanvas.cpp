#include "skineditor/previewcanvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace tlv {

PreviewCanvas::PreviewCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PreviewCanvas::show(const QImage& image, std::vector<QRect> hotSpots) {
    image_ = image;
    hotSpots_ = std::move(hotSpots);
    setFixedSize(image_.size());
    update();
}

void PreviewCanvas::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

int PreviewCanvas::spotAt(QPoint point) const {
    for (std::size_t i = 0; i < hotSpots_.size(); ++i)
        if (hotSpots_[i].contains(point)) return static_cast<int>(i);
    return -1;
}

void PreviewCanvas::report(int spot, bool pressed) {
    if (spot == spot_ && pressed == pressed_) return;
    spot_ = spot;
    pressed_ = pressed;
    if (mouseChanged) mouseChanged(spot, pressed);
}

void PreviewCanvas::mouseMoveEvent(QMouseEvent* event) {
    report(spotAt(event->position().toPoint()), pressed_);
}
void PreviewCanvas::mousePressEvent(QMouseEvent* event) {
    report(spotAt(event->position().toPoint()), true);
}
void PreviewCanvas::mouseReleaseEvent(QMouseEvent* event) {
    report(spotAt(event->position().toPoint()), false);
}
void PreviewCanvas::leaveEvent(QEvent*) {
    report(-1, false);
}

} // namespace tlv
