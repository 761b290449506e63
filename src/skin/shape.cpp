#include "skin/shape.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace tlv {

namespace {

// The three products as they are summed, so a table lookup gives the very same doubles.
struct KeyWeights {
    double red[256];
    double green[256];
    double blue[256];
    KeyWeights() {
        for (int v = 0; v < 256; ++v) {
            red[v] = v * 0.3;
            green[v] = v * 0.95;
            blue[v] = v * 0.11;
        }
    }
};

const KeyWeights& weights() {
    static const KeyWeights table;
    return table;
}

int keyOf(const KeyWeights& w, std::uint32_t pixel) {
    const double sum = w.green[(pixel >> 8) & 0xFF] + w.red[(pixel >> 16) & 0xFF] + w.blue[pixel & 0xFF];
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(sum));
}

} // namespace

int shapeKey(std::uint32_t pixel) {
    return keyOf(weights(), pixel);
}

std::vector<ShapeRect> shapeRects(const Image& picture) {
    std::vector<ShapeRect> rects;
    if (picture.empty()) return rects;
    const auto w = static_cast<std::size_t>(picture.width);
    const auto h = static_cast<std::size_t>(picture.height);
    if (picture.pixels.size() < w * h) return rects;

    const KeyWeights& table = weights();
    const std::uint32_t transparent = picture.pixels[0] & 0xFFFFFF;
    const int transparentKey = keyOf(table, transparent);
    // Pictures are mostly long stretches of one colour: remember the last answer.
    std::uint32_t lastPixel = transparent;
    bool lastKept = false;
    auto kept = [&](std::uint32_t pixel) {
        pixel &= 0xFFFFFF;
        if (pixel != lastPixel) {
            lastPixel = pixel;
            lastKept = keyOf(table, pixel) != transparentKey;
        }
        return lastKept;
    };

    std::vector<ShapeRect> row;
    std::size_t bandStart = 0; // first rectangle of the previous row's band
    for (std::size_t y = 0; y < h; ++y) {
        const std::uint32_t* line = picture.pixels.data() + y * w;
        row.clear();
        std::size_t x = 0;
        while (x < w) {
            while (x < w && !kept(line[x])) ++x;
            if (x == w) break;
            const std::size_t start = x;
            while (x < w && kept(line[x])) ++x;
            row.push_back({static_cast<int>(start), static_cast<int>(y), static_cast<int>(x - start), 1});
        }
        // Same runs as the row above: make that band one row taller.
        const std::size_t previousCount = rects.size() - bandStart;
        bool same = !row.empty() && previousCount == row.size() && !rects.empty() &&
                    rects[bandStart].y + rects[bandStart].height == static_cast<int>(y);
        for (std::size_t i = 0; same && i < row.size(); ++i)
            same = rects[bandStart + i].x == row[i].x && rects[bandStart + i].width == row[i].width;
        if (same) {
            for (std::size_t i = bandStart; i < rects.size(); ++i) ++rects[i].height;
        } else if (!row.empty()) {
            bandStart = rects.size();
            rects.insert(rects.end(), row.begin(), row.end());
        }
    }
    return rects;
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

// Bands of one rectangle each, joined in groups of neighbours into at most maxRects rectangles that
// span their group's rows and columns.
std::vector<ShapeRect> joinBands(const std::vector<ShapeRect>& bands, std::size_t maxRects) {
    const std::size_t perGroup = (bands.size() + maxRects - 1) / maxRects;
    std::vector<ShapeRect> groups;
    for (std::size_t i = 0; i < bands.size(); i += perGroup) {
        const std::size_t end = std::min(bands.size(), i + perGroup);
        int left = bands[i].x;
        int right = bands[i].x + bands[i].width;
        for (std::size_t k = i + 1; k < end; ++k) {
            left = std::min(left, bands[k].x);
            right = std::max(right, bands[k].x + bands[k].width);
        }
        const int bottom = bands[end - 1].y + bands[end - 1].height;
        groups.push_back({left, bands[i].y, right - left, bottom - bands[i].y});
    }
    return groups;
}

} // namespace

std::vector<ShapeRect> boundedOutline(const Image& picture, std::size_t maxRects) {
    std::vector<ShapeRect> rects = shapeRects(picture);
    // No shape of its own shows the whole rectangle, which holds every pixel.
    if (maxRects == 0) return {};
    for (int gap = 1; rects.size() > maxRects && gap < picture.width; gap *= 2) rects = closeGaps(rects, gap);
    if (rects.size() > maxRects) rects = closeGaps(rects, picture.width);
    if (rects.size() > maxRects) rects = joinBands(rects, maxRects);
    return rects;
}

} // namespace tlv
