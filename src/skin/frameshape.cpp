/*
 * Turns shape rectangles into a Qt region, and cuts a picture down to that region so that the
 * pixels outside it become transparent.
 */
#include "skin/frameshape.h"

#include <QList>
#include <QPainter>
#include <QRect>

namespace tlv {

QRegion shapeRegion(const std::vector<ShapeRect>& rects) {
    QRegion region;
    if (rects.empty()) return region;
    QList<QRect> list;
    list.reserve(static_cast<qsizetype>(rects.size()));
    for (const ShapeRect& r : rects) list.append(QRect(r.x, r.y, r.width, r.height));
    // Builds the whole region in one setRects call instead of uniting the rectangles one at a
    // time.
    region.setRects(list.constData(), static_cast<int>(list.size()));
    return region;
}

QImage keptPixels(const QImage& picture, const QRegion& shape) {
    if (picture.isNull() || shape.isEmpty()) return picture;
    QImage kept(picture.size(), QImage::Format_ARGB32_Premultiplied);
    // The copy keeps the picture's device pixel ratio, so it draws at the same logical size.
    kept.setDevicePixelRatio(picture.devicePixelRatio());
    kept.fill(Qt::transparent);
    QPainter painter(&kept);
    // Source mode copies each pixel, alpha included, over the transparent fill instead of blending
    // it in.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setClipRegion(shape);
    painter.drawImage(0, 0, picture);
    return kept;
}

} // namespace tlv
