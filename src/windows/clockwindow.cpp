#include "windows/clockwindow.h"

#include "core/clock.h"
#include "platform/screenput.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"
#include "windows/handraster.h"

#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>

namespace tlv {

namespace {

// Shows the clock's face. It covers the dial completely, so nothing beneath it is painted again.
class FaceSurface : public QWidget {
public:
    FaceSurface(const TFormfuclock* clock, QWidget* parent) : QWidget(parent), clock_(clock) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (painter.device()->devicePixelRatioF() == 1.0) {
            for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), clock_->face(), r);
            return;
        }
        // On a scaled screen the face's pixels would show as steps: the dial scaled smoothly and
        // the hands drawn over it at the screen's own resolution.
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), clock_->dial(), r);
        painter.setClipRegion(event->region());
        clock_->paintHands(painter);
    }

private:
    const TFormfuclock* clock_;
};

QRect toQRect(PixelRect r) {
    return {r.x, r.y, r.width, r.height};
}

} // namespace

TFormfuclock::TFormfuclock(FloatingWindows& host, Flags flags)
    : TFloatingWindow(WindowKey::clock, host, flags) {
    PaintBox1 = new FaceSurface(this, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    addDragControl(PaintBox1);
    setDragArea(PaintBox1);
    screenPut_ = new ScreenPut(PaintBox1);
}

Image TFormfuclock::readSkin(const std::filesystem::path& file) {
    tqsclock skin = loadSkin<tqsclock>(file);
    Image dial = takePicture(skin.background.picture);
    skin_ = std::move(skin);
    return dial;
}

void TFormfuclock::placeControls() {
    PaintBox1->setGeometry(Imageback->geometry());
    PaintBox1->raise();
    face_ = Imageback->picture().copy();
    const LocalTime now = clock().now();
    hands_ = clockHands(geometry(), now.hour, now.minute, now.second);
    drawFace(face_.rect());
    PaintBox1->update();
}

void TFormfuclock::TimerTimer() {
    const LocalTime now = clock().now();
    const ClockHands next = clockHands(geometry(), now.hour, now.minute, now.second);
    // Most ticks move the seconds hand only: redraw where the moved hands were and are now.
    QRegion dirty;
    auto moved = [&](const HandLine& before, const HandLine& after, int width) {
        if (before == after) return;
        dirty += handBounds(before, width);
        dirty += handBounds(after, width);
    };
    moved(hands_.minute, next.minute, skin_.hand1Width);
    moved(hands_.hour, next.hour, skin_.hand2Width);
    moved(hands_.second, next.second, skin_.hand3Width);
    hands_ = next;
    // Smooth hands on a scaled screen reach a pixel beyond the ones the face's hands cover.
    if (PaintBox1->devicePixelRatioF() != 1.0) {
        QRegion grown;
        for (const QRect& r : dirty) grown += r.adjusted(-1, -1, 1, 1);
        dirty = grown;
    }
    dirty &= face_.rect();
    if (dirty.isEmpty()) return;
    for (const QRect& r : dirty) drawFace(r);
    // The moved hands' pixels straight to the screen where that can be done; otherwise painted
    // with the other windows at the end of the tick.
    if (!screenPut_->put(face_, dirty)) PaintBox1->update(dirty);
}

void TFormfuclock::showEvent(QShowEvent* event) {
    TFloatingWindow::showEvent(event);
    TimerTimer();
}

ClockGeometry TFormfuclock::geometry() const {
    // Skins are outside data: a centre far off the picture is as good as one just off it.
    auto near = [](int v) { return std::clamp(v, -kLongestHand, kLongestHand); };
    return {near(skin_.centerX), near(skin_.centerY), skin_.hand1Length, skin_.hand2Length,
            skin_.hand3Length};
}

void TFormfuclock::drawFace(const QRect& area) {
    if (face_.isNull()) return;
    const QImage& dial = Imageback->picture();
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::copy_n(reinterpret_cast<const std::uint32_t*>(dial.constScanLine(y)) + area.left(), area.width(),
                    reinterpret_cast<std::uint32_t*>(face_.scanLine(y)) + area.left());
    const PixelView view{reinterpret_cast<std::uint32_t*>(face_.bits()), face_.width(), face_.height(),
                         static_cast<int>(face_.bytesPerLine() / 4)};
    const PixelRect clip{area.x(), area.y(), area.width(), area.height()};
    const ClockGeometry g = geometry();
    const HandPoint centre{g.centreX, g.centreY};
    // Later hands cover earlier ones: minutes, hours, then seconds.
    auto draw = [&](const HandLine& line, int width, SkinColor color) {
        const std::uint32_t rgb = skinColor(color).rgb();
        drawLine(view, centre, line.tip, width, rgb, clip);
        drawLine(view, centre, line.tail, width, rgb, clip);
    };
    draw(hands_.minute, skin_.hand1Width, skin_.hand1Swatch.brushColor);
    draw(hands_.hour, skin_.hand2Width, skin_.hand2Swatch.brushColor);
    draw(hands_.second, skin_.hand3Width, skin_.hand3Swatch.brushColor);
}

const QImage& TFormfuclock::dial() const {
    return Imageback->picture();
}

void TFormfuclock::paintHands(QPainter& painter) const {
    const ClockGeometry g = geometry();
    // Pixel centres, as the face's hands join them.
    const QPointF centre(g.centreX + 0.5, g.centreY + 0.5);
    painter.setRenderHint(QPainter::Antialiasing);
    auto draw = [&](const HandLine& line, int width, SkinColor color) {
        painter.setPen(QPen(skinColor(color), std::max(1, width), Qt::SolidLine, Qt::RoundCap));
        for (const HandPoint& end : {line.tip, line.tail})
            painter.drawLine(centre, QPointF(end.x + 0.5, end.y + 0.5));
    };
    draw(hands_.minute, skin_.hand1Width, skin_.hand1Swatch.brushColor);
    draw(hands_.hour, skin_.hand2Width, skin_.hand2Swatch.brushColor);
    draw(hands_.second, skin_.hand3Width, skin_.hand3Swatch.brushColor);
}

QRect TFormfuclock::handBounds(const HandLine& line, int width) const {
    const ClockGeometry g = geometry();
    const HandPoint centre{g.centreX, g.centreY};
    return toQRect(lineBounds(centre, line.tip, width)) | toQRect(lineBounds(centre, line.tail, width));
}

} // namespace tlv
