#include "skin/frameshape.h"

#include <QList>
#include <QRect>

namespace tlv {

QRegion shapeRegion(const std::vector<ShapeRect>& rects) {
    QRegion region;
    if (rects.empty()) return region;
    QList<QRect> list;
    list.reserve(static_cast<qsizetype>(rects.size()));
    for (const ShapeRect& r : rects) list.append(QRect(r.x, r.y, r.width, r.height));
    region.setRects(list.constData(), static_cast<int>(list.size()));
    return region;
}

} // namespace tlv
