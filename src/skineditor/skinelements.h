#pragma once
// A skin's elements by their number in the kind's described sequence (1 = the first), and the
// values of an element a page's input can address. The pages' tables name elements by number;
// this is the one place that turns a number into a member. Plain logic.
#include "skin/skinformat.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tlv {

using SkinElement =
    std::variant<int*, bool*, SkinLabel*, SkinImage*, SkinShape*, SkinProgressBar*, std::string*>;

// Every element of the skin in sequence order; the author last. Pointers into `skin`.
std::vector<SkinElement> skinElements(AnySkin& skin);

// What of an element an input stands for.
enum class ElementPart {
    value, // a plain integer
    flag,  // a plain boolean
    left,  // place and size of a label, picture or gauge bar
    top,
    width,
    height,
    font,    // a label's font
    colour,  // a label's font colour, a swatch's brush, a gauge bar's colour
    picture, // a picture element's picture
};

// An element, possibly moved by the page's selector: element + stride × selected choice.
struct ElementBinding {
    int element = 0;
    ElementPart part = ElementPart::value;
    int stride = 0;

    int elementFor(int selected) const { return element + stride * selected; }
};

// The integer (value, left, top, width, height) the binding addresses; nothing when the element
// does not exist or has no such part.
std::optional<int> boundInteger(AnySkin& skin, ElementBinding binding, int selected);
bool setBoundInteger(AnySkin& skin, ElementBinding binding, int selected, int value);

std::optional<bool> boundFlag(AnySkin& skin, ElementBinding binding, int selected);
bool setBoundFlag(AnySkin& skin, ElementBinding binding, int selected, bool value);

std::optional<SkinColor> boundColour(AnySkin& skin, ElementBinding binding, int selected);
bool setBoundColour(AnySkin& skin, ElementBinding binding, int selected, SkinColor colour);

SkinLabel* boundLabel(AnySkin& skin, ElementBinding binding, int selected);
SkinImage* boundImage(AnySkin& skin, ElementBinding binding, int selected);

std::string& authorOf(AnySkin& skin);

// The number of the element at this address inside the skin (a place may be named by its
// SkinPlace part), or 0 when no element lies there.
int elementNumberAt(AnySkin& skin, const void* address);

} // namespace tlv
