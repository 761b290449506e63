#pragma once
// Where the cells of a skin's grid lie: the contacts' names, the info bar's lines and the notes
// (and the calendar's days, which windows/calendargrid.h places) are rows and columns of equal
// cells from a first corner with gaps between them. The windows and the skin editor's previews
// place their grids with these, so a preview shows what the window will. Plain logic, header only.
#include "skin/skinkinds.h"

#include <algorithm>
#include <climits>

namespace tlv {

struct GridLayout {
    int firstX = 0;
    int firstY = 0;
    int cellWidth = 0;
    int cellHeight = 0;
    int hGap = 0; // between two cells side by side
    int vGap = 0; // between two rows
};

struct GridCell {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const GridCell&) const = default;
};

// Skins are outside data: sums that would leave int stop at its ends.
constexpr int clampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Row and column count from 0.
constexpr GridCell gridCell(const GridLayout& g, int row, int column) {
    return {
        clampToInt(static_cast<long long>(column) * (static_cast<long long>(g.cellWidth) + g.hGap) +
                   g.firstX),
        clampToInt(static_cast<long long>(row) * (static_cast<long long>(g.cellHeight) + g.vGap) + g.firstY),
        g.cellWidth, g.cellHeight};
}

// The grids hold at most 99 rows of 99 cells; fewer than none is none.
inline constexpr int kMaxGridSide = 99;
constexpr int gridSide(int count) {
    return std::clamp(count, 0, kMaxGridSide);
}

// The info bar's and the notes' lines.
constexpr GridLayout textGridLayout(const TextGridSkin& s) {
    return {s.firstX, s.firstY, s.lineWidth, s.lineHeight, s.hGap, s.vGap};
}
// The contacts' names, one line of the name font high.
constexpr GridLayout nameGridLayout(const tqscall& s, int nameHeight) {
    return {s.firstX, s.firstY, s.nameWidth, nameHeight, s.hGap, s.vGap};
}

// The corner of a picture centred on a box, halves cut toward zero.
constexpr GridCell centredOn(const GridCell& box, int width, int height) {
    return {box.left - (width - box.width) / 2, box.top - (height - box.height) / 2, width, height};
}

} // namespace tlv
