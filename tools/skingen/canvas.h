#pragma once
// Drawing skin pictures: an antialiased canvas that is flattened to an opaque picture whose
// outside is the key colour, and small helpers for the shapes and fonts our designs share.
#include "skin/image.h"
#include "skin/skinobjects.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <memory>

namespace skingen {

// The windows cut away every pixel whose key equals that of the top-left pixel; magenta frames
// our cards.
inline const QColor kKey(255, 0, 255);

inline constexpr const char* kSans = "Noto Sans CJK SC";
// Drawn into pictures only. Labels keep to kSans: every further face a window shows maps and
// parses one more CJK font file, about 3 MB of the program's memory.
inline constexpr const char* kHei = "WenQuanYi Micro Hei";

// Paints on a transparent canvas with antialiasing. finish() makes the outer edge crisp: what is
// at least half covered becomes opaque, the rest the key colour, so no pink fringe shows on the
// desktop. Inside, colours whose key would collide with the key colour's are nudged so the window
// gets no holes.
class Canvas {
public:
    Canvas(int width, int height);
    QPainter& p() { return *painter_; }
    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    tlv::Image finish(const QColor& key = kKey);

private:
    QImage image_;
    std::unique_ptr<QPainter> painter_;
};

tlv::SkinPicture picture(const tlv::Image& image);

QFont font(const char* face, int pixels, bool bold = false);
// A label with a font of its own: characters `pixels` high, in the given colour.
tlv::SkinLabel label(int left, int top, int pixels, const QColor& color, bool bold = false,
                     const char* face = kSans);

// Shapes.
QPainterPath roundedRect(const QRectF& r, qreal radius);
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points = 5, qreal rotation = -90);
QPainterPath heart(QPointF centre, qreal size);
QPainterPath cloud(QPointF centre, qreal size);
QPainterPath gear(QPointF centre, qreal outer, qreal inner, int teeth, qreal hole);
QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom);

// Text drawn into a picture, centred on a point or in a box.
void centredText(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QColor& c);

} // namespace skingen
