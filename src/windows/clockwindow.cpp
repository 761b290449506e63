#include "windows/clockwindow.h"

#include "core/clock.h"
#include "skin/framestyle.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"

#include <QPainter>
#include <QPen>

namespace tlv {

namespace {

// A transparent surface over the dial: the dial shows through, the window paints the hands.
class HandsSurface : public QWidget {
public:
    HandsSurface(TFormfuclock* clock, QWidget* parent) : QWidget(parent), clock_(clock) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        clock_->paintHands(painter);
    }

private:
    TFormfuclock* clock_;
};

QPoint toQPoint(HandPoint p) {
    return {p.x, p.y};
}

} // namespace

TFormfuclock::TFormfuclock(FloatingWindows& host, Flags flags)
    : TFloatingWindow(WindowKey::clock, host, flags) {
    PaintBox1 = new HandsSurface(this, this);
    PaintBox1->setObjectName(QStringLiteral("PaintBox1"));
    addDragControl(PaintBox1);
    setDragArea(PaintBox1);
}

Image TFormfuclock::readSkin(const std::filesystem::path& file) {
    tqsclock skin = loadSkin<tqsclock>(file);
    Image dial = decodePicture(skin.background.picture);
    skin_ = std::move(skin);
    return dial;
}

void TFormfuclock::placeControls() {
    PaintBox1->setGeometry(Imageback->geometry());
    PaintBox1->raise();
    const LocalTime now = clock().now();
    hands_ = clockHands(geometry(), now.hour, now.minute, now.second);
    PaintBox1->update();
}

void TFormfuclock::TimerTimer() {
    updateHands();
}

ClockGeometry TFormfuclock::geometry() const {
    return {skin_.centerX, skin_.centerY, skin_.hand1Length, skin_.hand2Length, skin_.hand3Length};
}

void TFormfuclock::updateHands() {
    const LocalTime now = clock().now();
    const ClockHands next = clockHands(geometry(), now.hour, now.minute, now.second);
    if (next == hands_) return;
    const QRect dirty = handsBounds(hands_) | handsBounds(next);
    hands_ = next;
    PaintBox1->update(dirty);
}

QRect TFormfuclock::handsBounds(const ClockHands& hands) const {
    const QPoint centre(skin_.centerX, skin_.centerY);
    QRect bounds(centre, centre);
    const int widest = std::max({skin_.hand1Width, skin_.hand2Width, skin_.hand3Width, 1});
    for (const HandLine* line : {&hands.minute, &hands.hour, &hands.second})
        for (HandPoint p : {line->tip, line->tail}) bounds |= QRect(toQPoint(p), toQPoint(p));
    // Round pen ends reach half the pen width beyond the end points.
    const int margin = widest / 2 + 2;
    return bounds.normalized().adjusted(-margin, -margin, margin, margin);
}

void TFormfuclock::paintHands(QPainter& painter) const {
    const QPoint centre(skin_.centerX, skin_.centerY);
    auto draw = [&](const HandLine& line, int width, SkinColor color) {
        QPen pen(skinColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawLine(centre, toQPoint(line.tip));
        painter.drawLine(centre, toQPoint(line.tail));
    };
    draw(hands_.minute, skin_.hand1Width, skin_.hand1Swatch.brushColor);
    draw(hands_.hour, skin_.hand2Width, skin_.hand2Swatch.brushColor);
    draw(hands_.second, skin_.hand3Width, skin_.hand3Swatch.brushColor);
}

} // namespace tlv
