/*
 * Draws skin pictures with QPainter and flattens them into opaque tlv::Image bitmaps, and supplies
 * the shapes, gradients, fonts and labels the designs reuse. A Canvas owns a transparent
 * premultiplied image and a painter on it. Callers draw through p(), then call finish() once: it
 * ends the painter and turns each pixel either opaque or the key colour. The path helpers build
 * QPainterPath outlines for callers to fill. label() measures its size with the same QFont that
 * font() builds, so label boxes match the text drawn into pictures.
 */
#include "canvas.h"

#include "skin/shape.h"
#include "skin/skindraw.h"
#include "skin/skinpicture.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>

namespace skingen {

Canvas::Canvas(int width, int height) : image_(width, height, QImage::Format_ARGB32_Premultiplied) {
    // Starts fully transparent, so finish() turns every pixel that nothing covers into the key
    // colour.
    image_.fill(Qt::transparent);
    painter_ = std::make_unique<QPainter>(&image_);
    painter_->setRenderHint(QPainter::Antialiasing);
    painter_->setRenderHint(QPainter::TextAntialiasing);
    painter_->setRenderHint(QPainter::SmoothPixmapTransform);
}

tlv::Image Canvas::finish(const QColor& key) {
    // Ends painting before the pixels are read. The canvas cannot be drawn on after this.
    painter_->end();
    const QRgb keyRgb = key.rgb();
    // Inner colours are compared by their shape key, not by exact RGB, because the windows cut by
    // key.
    const int keyKey = tlv::shapeKey(keyRgb);
    tlv::Image out;
    out.width = image_.width();
    out.height = image_.height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image_.constScanLine(y));
        for (int x = 0; x < out.width; ++x) {
            QRgb c = row[x];
            int a = qAlpha(c);
            QRgb pixel = keyRgb;
            // Pixels less than half covered become the key colour. The rest are un-premultiplied,
            // e.g. red 100 at alpha 200 gives 100*255/200 = 127.
            if (a >= 128) {
                int r = std::min(255, qRed(c) * 255 / a), g = std::min(255, qGreen(c) * 255 / a),
                    b = std::min(255, qBlue(c) * 255 / a);
                while (tlv::shapeKey(qRgb(r, g, b)) == keyKey) g = g < 255 ? g + 1 : g - 2;
                pixel = qRgb(r, g, b);
            }
            // The alpha is forced to 255, so the output image is fully opaque.
            out.pixels[static_cast<std::size_t>(y) * out.width + x] = 0xFF000000u | pixel;
        }
    }
    return out;
}

tlv::SkinPicture picture(const tlv::Image& image) {
    return tlv::bitmapPicture(image);
}

QFont font(const char* face, int pixels, bool bold) {
    QFont f(QString::fromUtf8(face));
    f.setPixelSize(pixels);
    f.setBold(bold);
    // Glyphs are not snapped to the pixel grid.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

tlv::SkinLabel label(int left, int top, int pixels, const QColor& color, bool bold, const char* face) {
    tlv::SkinLabel l;
    l.left = left;
    l.top = top;
    tlv::SkinFont f;
    f.charset = tlv::kGb2312Charset;
    f.color = tlv::toSkinColor(color);
    // The negative height carries the pixel size, matching the header's "characters `pixels`
    // high".
    f.height = -pixels;
    f.name = face;
    f.style = bold ? unsigned{tlv::fsBold} : 0u;
    QFontMetrics m(font(face, pixels, bold));
    // The width is that of four sample CJK characters and the height is one line of this font,
    // both measured with the same font that font() builds.
    l.width = m.horizontalAdvance(QStringLiteral("样例文字"));
    l.height = m.height();
    l.setFont(f);
    return l;
}

QPainterPath roundedRect(const QRectF& r, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    return path;
}

QPainterPath star(QPointF c, qreal outer, qreal inner, int points, qreal rotation) {
    QPainterPath path;
    // Builds 2*points vertices that alternate outer and inner radius, 180/points degrees apart.
    // For 5 points that is 36°, and a rotation of -90 puts the first tip straight up, since y
    // grows downwards.
    for (int i = 0; i < 2 * points; ++i) {
        qreal angle = (rotation + i * 180.0 / points) * M_PI / 180.0;
        qreal radius = i % 2 ? inner : outer;
        QPointF pt(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath heart(QPointF c, qreal s) {
    QPainterPath path;
    // Starts at the bottom tip, then draws two mirrored cubic curves that meet at the notch
    // 0.3*size above the centre.
    path.moveTo(c.x(), c.y() + s * 0.45);
    path.cubicTo(c.x() - s * 0.9, c.y() - s * 0.05, c.x() - s * 0.45, c.y() - s * 0.75, c.x(),
                 c.y() - s * 0.3);
    path.cubicTo(c.x() + s * 0.45, c.y() - s * 0.75, c.x() + s * 0.9, c.y() - s * 0.05, c.x(),
                 c.y() + s * 0.45);
    return path;
}

QPainterPath cloud(QPointF c, qreal s) {
    QPainterPath path;
    // WindingFill makes the overlapping ellipses and the base bar one filled area, and
    // simplified() merges them into a single outline.
    path.setFillRule(Qt::WindingFill);
    path.addEllipse(QPointF(c.x() - s * 0.35, c.y() + s * 0.05), s * 0.3, s * 0.25);
    path.addEllipse(QPointF(c.x() + s * 0.05, c.y() - s * 0.1), s * 0.35, s * 0.33);
    path.addEllipse(QPointF(c.x() + s * 0.42, c.y() + s * 0.06), s * 0.26, s * 0.22);
    path.addRoundedRect(QRectF(c.x() - s * 0.6, c.y() + s * 0.02, s * 1.25, s * 0.26), s * 0.13, s * 0.13);
    return path.simplified();
}

QPainterPath gear(QPointF c, qreal outer, qreal inner, int teeth, qreal hole) {
    QPainterPath path;
    const int steps = teeth * 4;
    for (int i = 0; i < steps; ++i) {
        qreal angle = 2 * M_PI * i / steps;
        // Each tooth takes four vertices, two on the outer radius and two on the inner. For
        // example 8 teeth give 32 vertices, 11.25° apart.
        qreal radius = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        QPointF pt(c.x() + radius * std::cos(angle), c.y() + radius * std::sin(angle));
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    // A hole of zero or less leaves the gear solid. Otherwise a circle is subtracted from its
    // centre.
    if (hole > 0) {
        QPainterPath h;
        h.addEllipse(c, hole, hole);
        path = path.subtracted(h);
    }
    return path;
}

QLinearGradient vertical(const QRectF& r, const QColor& top, const QColor& bottom) {
    // Runs from the top-left to the bottom-left corner, so the colour changes only vertically.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

void centredText(QPainter& p, const QRectF& box, const QString& text, const QFont& f, const QColor& c) {
    // save()/restore() keep the caller's font and pen unchanged.
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(box, Qt::AlignCenter, text);
    p.restore();
}

} // namespace skingen
