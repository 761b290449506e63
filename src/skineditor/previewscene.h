#pragma once
// A page's preview drawn into one picture: the skin's background as the window cuts it, sample
// texts at the skin's places and fonts, and the kind's own parts (hands, grids, gauges, buttons).
// Places follow the editor's preview area: the background at (5, 5) (the memory page's at
// (5, 0)), labels at their skin place plus 5 in both directions.
#include "skin/skinformat.h"
#include "skineditor/skinelements.h"

#include <QImage>
#include <QRect>

#include <vector>

namespace tlv {

struct PreviewState {
    bool textBackground = false; // "显示文字底色": labels drawn on their background colour
    int hour = 10, minute = 8, second = 36;
    int cpuStep = 10; // the CPU sample 0..10 (× 10 %)
    int hover = -1;   // the hot spot under the mouse, or -1
    bool pressed = false;
};

// A part of the preview a person can move by hand: where it lies in the picture and the two
// integers that place it, each named by the element it belongs to (an address inside the skin the
// preview was drawn from) and the part of that element (a label's left and top, the clock's
// centre, a grid's first cell).
struct PreviewHandle {
    QRect box;
    const void* xElement = nullptr;
    ElementPart xPart = ElementPart::left;
    const void* yElement = nullptr;
    ElementPart yPart = ElementPart::top;
};

struct PreviewScene {
    // Transparent where nothing is drawn and where a picture's key colour was cut.
    QImage image;
    // Places that react to the mouse: the calendar's days, the contacts' names, the wallpaper
    // buttons; the state's `hover` indexes them.
    std::vector<QRect> hotSpots;
    std::vector<PreviewHandle> handles;
};

PreviewScene renderPreview(const AnySkin& skin, const PreviewState& state);

// Where the skin's (0, 0) lies in the preview picture: labels are drawn at their place plus this.
inline constexpr QPoint kPreviewOrigin(5, 5);

// The largest canvas a preview draws on; anything beyond is cut.
inline constexpr int kMaxPreviewSide = 4096;

} // namespace tlv
