/*
 * Draws clock hands straight into a buffer of 32-bit pixels. drawLine first cuts the clip
 * rectangle to the picture. It then returns early when the clip misses the line's lineBounds box.
 * Pens of width 0 or 1 take a one-pixel stepping walk. Wider pens take a row-by-row span fill: for
 * each row it joins the spans of the two round end caps and of the straight body, then fills that
 * one span. Both paths write only inside the cut clip area.
 */
#include "windows/handraster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace tlv {

namespace {

// The clip rectangle cut down to the picture.
PixelRect visible(PixelView view, PixelRect clip) {
    const int x0 = std::max(clip.x, 0), y0 = std::max(clip.y, 0);
    const int x1 = std::min(clip.x + clip.width, view.width),
              y1 = std::min(clip.y + clip.height, view.height);
    // Width or height come out zero or negative when the clip misses the picture; drawLine tests
    // that with empty().
    return {x0, y0, x1 - x0, y1 - y0};
}

void plot(PixelView view, PixelRect area, int x, int y, std::uint32_t color) {
    // The thin walk may start or end outside the area, so every pixel is tested here on its own.
    if (x < area.x || y < area.y || x >= area.x + area.width || y >= area.y + area.height) return;
    view.pixels[static_cast<std::size_t>(y) * view.stride + x] = color;
}

void drawThin(PixelView view, PixelRect area, HandPoint from, HandPoint to, std::uint32_t color) {
    int x = from.x, y = from.y;
    // dy is kept negative so that a single error term, dx + dy, steers steps in x and in y for
    // every direction.
    const int dx = std::abs(to.x - x), dy = -std::abs(to.y - y);
    const int sx = x < to.x ? 1 : -1, sy = y < to.y ? 1 : -1;
    int error = dx + dy;
    // The loop stops on reaching `to` before plotting it. A line from (0,0) to (3,1) plots (0,0),
    // (1,0), (2,1), and a line from a point to itself plots nothing.
    while (x != to.x || y != to.y) {
        plot(view, area, x, y, color);
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
}

// Starts empty (low above high). A rounded line is convex, so each row crosses it in one span and
// the hull kept by add is that span exactly.
struct Interval {
    double low = std::numeric_limits<double>::infinity();
    double high = -std::numeric_limits<double>::infinity();
    void add(double a, double b) {
        low = std::min(low, std::min(a, b));
        high = std::max(high, std::max(a, b));
    }
};

// Narrows [low, high] to the x for which k + c·x lies within [m, M]; false when nothing is left.
bool constrain(double& low, double& high, double k, double c, double m, double M) {
    // With c zero the value does not move with x, so either every x passes or none does; the
    // bounds stay as they were.
    if (c == 0) return k >= m && k <= M;
    double a = (m - k) / c, b = (M - k) / c;
    // Dividing by a negative c turns the two bounds around.
    if (a > b) std::swap(a, b);
    low = std::max(low, a);
    high = std::min(high, b);
    return low <= high;
}

void drawWide(PixelView view, PixelRect area, HandPoint from, HandPoint to, int penWidth,
              std::uint32_t color) {
    // An even pen moves its centre half a pixel. Width 2 then covers exactly pixel centres x-1 and
    // x, each 0.5 away, while width 3 unshifted covers x-1, x and x+1.
    const double shift = penWidth % 2 == 0 ? -0.5 : 0.0;
    const double ax = from.x + shift, ay = from.y + shift, bx = to.x + shift, by = to.y + shift;
    const double r = penWidth / 2.0, r2 = r * r;
    // reach is r·|d|, so the distance test compares the cross product without dividing by the
    // length.
    const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy, reach = r * std::sqrt(length2);
    constexpr double kEdge = 1e-9; // centres exactly on the edge belong to the line

    // Rows run from the higher end minus r to the lower end plus r, kept inside the area.
    const int top = std::max(area.y, static_cast<int>(std::floor(std::min(ay, by) - r)));
    const int bottom = std::min(area.y + area.height - 1, static_cast<int>(std::ceil(std::max(ay, by) + r)));
    for (int y = top; y <= bottom; ++y) {
        Interval row;
        for (auto [px, py] : {std::pair{ax, ay}, std::pair{bx, by}}) {
            // h2 is the squared half chord of a cap circle on this row. With r = 2, one row off
            // the centre, h2 = 3 and the cap spans px ± 1.73.
            const double h2 = r2 - (y - py) * (y - py);
            if (h2 >= -kEdge) {
                const double h = std::sqrt(std::max(h2, 0.0));
                row.add(px - h, px + h);
            }
        }
        // A line of zero length has no body and draws just the disc of its caps.
        if (length2 > 0) {
            // Along the line: 0 ≤ (p − a)·d ≤ |d|²; across it: |(p − a) × d| ≤ r·|d|.
            double low = -std::numeric_limits<double>::infinity(),
                   high = std::numeric_limits<double>::infinity();
            // Both (p − a)·d and (p − a)×d are split into a part fixed for the row plus a multiple
            // of x: the first adds dx·x, the second dy·x. That is the k + c·x form constrain
            // narrows.
            const double along = (y - ay) * dy - ax * dx, across = -ax * dy - (y - ay) * dx;
            if (constrain(low, high, along, dx, 0, length2) &&
                constrain(low, high, across, dy, -reach, reach))
                row.add(low, high);
        }
        if (row.low > row.high) continue;
        // kEdge lets centres that fall on the edge, give or take rounding, still be filled.
        const int x0 = std::max(area.x, static_cast<int>(std::ceil(row.low - kEdge)));
        const int x1 = std::min(area.x + area.width - 1, static_cast<int>(std::floor(row.high + kEdge)));
        std::uint32_t* line = view.pixels + static_cast<std::size_t>(y) * view.stride;
        for (int x = x0; x <= x1; ++x) line[x] = color;
    }
}

// Skins are outside data: a pen wider than any picture draws the same as this one.
constexpr int kWidestPen = 4096;

} // namespace

// Clamps the pen, then adds a margin of half the pen plus one. From (10,10) to (20,10) with pen 3,
// the margin is 2 and the box is {8, 8, 15, 5}. Pen 0 still gets a margin of 1.
PixelRect lineBounds(HandPoint from, HandPoint to, int penWidth) {
    penWidth = std::clamp(penWidth, 0, kWidestPen);
    const int reach = std::max(penWidth, 1) / 2 + 1;
    const int x0 = std::min(from.x, to.x) - reach, y0 = std::min(from.y, to.y) - reach;
    const int x1 = std::max(from.x, to.x) + reach, y1 = std::max(from.y, to.y) + reach;
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

void drawLine(PixelView view, HandPoint from, HandPoint to, int penWidth, std::uint32_t color,
              PixelRect clip) {
    const PixelRect area = visible(view, clip);
    // Nothing is drawn into an empty area or a view without pixels.
    if (area.empty() || !view.pixels) return;
    // Most of a tick's rectangles hold one hand: the others are not walked through at all.
    const PixelRect bounds = lineBounds(from, to, penWidth);
    // The clip area and the line's box are compared as half-open rectangles; when they do not
    // overlap, nothing is walked.
    if (bounds.x >= area.x + area.width || area.x >= bounds.x + bounds.width ||
        bounds.y >= area.y + area.height || area.y >= bounds.y + bounds.height)
        return;
    // A negative pen width stays at most 1 and so takes the thin path.
    penWidth = std::min(penWidth, kWidestPen);
    if (penWidth <= 1)
        drawThin(view, area, from, to, color);
    else
        drawWide(view, area, from, to, penWidth, color);
}

} // namespace tlv
