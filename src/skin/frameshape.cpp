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

namespace {

// Closes gaps of at most `gap` pixels between the runs of each band, then joins neighbouring bands
// whose runs became equal.
std::vector<ShapeRect> closeGaps(const std::vector<ShapeRect>& rects, int gap) {
    std::vector<ShapeRect> merged;
    for (const ShapeRect& r : rects) {
        ShapeRect* last = merged.empty() ? nullptr : &merged.back();
        if (last && last->y == r.y && r.x - (last->x + last->width) <= gap)
            last->width = r.x + r.width - last->x;
        else
            merged.push_back(r);
    }
    std::vector<ShapeRect> joined;
    std::size_t previousBand = 0; // where the last band starts in `joined`
    for (std::size_t i = 0; i < merged.size();) {
        std::size_t end = i;
        while (end < merged.size() && merged[end].y == merged[i].y) ++end;
        const std::size_t bandSize = end - i;
        const std::size_t lastSize = joined.size() - previousBand;
        bool same = !joined.empty() && lastSize == bandSize &&
                    joined[previousBand].y + joined[previousBand].height == merged[i].y;
        for (std::size_t k = 0; same && k < bandSize; ++k)
            same = joined[previousBand + k].x == merged[i + k].x &&
                   joined[previousBand + k].width == merged[i + k].width;
        if (same) {
            for (std::size_t k = 0; k < bandSize; ++k) joined[previousBand + k].height += merged[i].height;
        } else {
            previousBand = joined.size();
            joined.insert(joined.end(), merged.begin() + static_cast<std::ptrdiff_t>(i),
                          merged.begin() + static_cast<std::ptrdiff_t>(end));
        }
        i = end;
    }
    return joined;
}

} // namespace

std::vector<ShapeRect> boundedOutline(const Image& picture, std::size_t maxRects) {
    std::vector<ShapeRect> rects = shapeRects(picture);
    for (int gap = 1; rects.size() > maxRects && gap < picture.width; gap *= 2) rects = closeGaps(rects, gap);
    return rects;
}

QImage shapeMask(const std::vector<ShapeRect>& rects, QSize size) {
    QImage mask(size, QImage::Format_MonoLSB);
    mask.setColorCount(2);
    // As a QBitmap reads it: black (color1) is shown.
    mask.setColor(0, qRgb(255, 255, 255));
    mask.setColor(1, qRgb(0, 0, 0));
    mask.fill(0);
    for (const ShapeRect& r : rects) {
        for (int y = r.y; y < r.y + r.height && y < size.height(); ++y) {
            uchar* line = mask.scanLine(y);
            for (int x = r.x; x < r.x + r.width && x < size.width(); ++x)
                line[x >> 3] = static_cast<uchar>(line[x >> 3] | (1u << (x & 7)));
        }
    }
    return mask;
}

} // namespace tlv
