/*
 * Maps element numbers onto the live members of a skin. skinElements visits whichever skin kind is
 * active and lets that kind's describe walk its fields through ElementCollector, which records one
 * pointer per field in describe's order; number n is entry n-1 of that list. Every bound getter
 * and setter rebuilds the list and picks its element at the binding's element + stride × selected.
 * It then checks which alternative the element holds before reading or writing through the
 * pointer. An out-of-range number or a part the element lacks gives nothing, false or null, and
 * leaves the skin untouched.
 */
#include "skineditor/skinelements.h"

namespace tlv {

namespace {

// One overload per field type that describe passes; each appends that field's address, so the
// list's order and length follow describe exactly.
struct ElementCollector {
    std::vector<SkinElement>& elements;
    void operator()(const SkinField&, int& v) { elements.emplace_back(&v); }
    void operator()(const SkinField&, bool& v) { elements.emplace_back(&v); }
    void operator()(const SkinField&, SkinLabel& v) { elements.emplace_back(&v); }
    void operator()(const SkinField&, SkinImage& v) { elements.emplace_back(&v); }
    void operator()(const SkinField&, SkinShape& v) { elements.emplace_back(&v); }
    void operator()(const SkinField&, SkinProgressBar& v) { elements.emplace_back(&v); }
    void operator()(const SkinField&, SkinAuthor<std::string> v) { elements.emplace_back(&v.text); }
};

// Numbers count from 1, so 0, negatives and anything past the count give nothing. With five
// elements, element 2, stride 1 and selected 3 give number 5, which is all[4]; selected 4 gives 6,
// which is nothing.
std::optional<SkinElement> elementAt(AnySkin& skin, int number) {
    std::vector<SkinElement> all = skinElements(skin);
    if (number < 1 || number > static_cast<int>(all.size())) return std::nullopt;
    return all[static_cast<std::size_t>(number - 1)];
}

// The place member a part names, for the elements that have a place.
int* placePart(SkinPlace& place, ElementPart part) {
    switch (part) {
    case ElementPart::left:
        return &place.left;
    case ElementPart::top:
        return &place.top;
    case ElementPart::width:
        return &place.width;
    case ElementPart::height:
        return &place.height;
    // Value, flag, font, colour and picture have no place member; null lets integerOf's callers
    // report that no such integer exists.
    default:
        return nullptr;
    }
}

// A plain int answers only the value part. The four placed kinds hand their SkinPlace part to
// placePart. Bool and string elements never yield an integer.
int* integerOf(SkinElement element, ElementPart part) {
    if (auto* v = std::get_if<int*>(&element)) return part == ElementPart::value ? *v : nullptr;
    if (auto* v = std::get_if<SkinLabel*>(&element)) return placePart(**v, part);
    if (auto* v = std::get_if<SkinImage*>(&element)) return placePart(**v, part);
    if (auto* v = std::get_if<SkinProgressBar*>(&element)) return placePart(**v, part);
    if (auto* v = std::get_if<SkinShape*>(&element)) return placePart(**v, part);
    return nullptr;
}

} // namespace

// The generic lambda calls the static describe of the active skin kind; the collected order is
// what fixes every element's number.
std::vector<SkinElement> skinElements(AnySkin& skin) {
    std::vector<SkinElement> elements;
    std::visit(
        [&](auto& s) {
            ElementCollector collector{elements};
            std::remove_reference_t<decltype(s)>::describe(s, collector);
        },
        skin);
    return elements;
}

// A null from integerOf covers both a wrong element kind and a wrong part.
std::optional<int> boundInteger(AnySkin& skin, ElementBinding binding, int selected) {
    const auto element = elementAt(skin, binding.elementFor(selected));
    if (!element) return std::nullopt;
    if (int* v = integerOf(*element, binding.part)) return *v;
    return std::nullopt;
}

// Writes straight into the skin; on false nothing was changed.
bool setBoundInteger(AnySkin& skin, ElementBinding binding, int selected, int value) {
    const auto element = elementAt(skin, binding.elementFor(selected));
    if (!element) return false;
    int* v = integerOf(*element, binding.part);
    if (!v) return false;
    *v = value;
    return true;
}

std::optional<bool> boundFlag(AnySkin& skin, ElementBinding binding, int selected) {
    const auto element = elementAt(skin, binding.elementFor(selected));
    // Only a bool element yields a flag; the binding's part is not consulted.
    if (!element || !std::holds_alternative<bool*>(*element)) return std::nullopt;
    return *std::get<bool*>(*element);
}

bool setBoundFlag(AnySkin& skin, ElementBinding binding, int selected, bool value) {
    const auto element = elementAt(skin, binding.elementFor(selected));
    if (!element || !std::holds_alternative<bool*>(*element)) return false;
    *std::get<bool*>(*element) = value;
    return true;
}

// The colour comes from a label's font, a shape's brush or a progress bar's bar; images, integers,
// flags and strings have none.
std::optional<SkinColor> boundColour(AnySkin& skin, ElementBinding binding, int selected) {
    const auto element = elementAt(skin, binding.elementFor(selected));
    if (!element) return std::nullopt;
    if (auto* v = std::get_if<SkinLabel*>(&*element)) return (*v)->font.color;
    if (auto* v = std::get_if<SkinShape*>(&*element)) return (*v)->brushColor;
    if (auto* v = std::get_if<SkinProgressBar*>(&*element)) return (*v)->barColor;
    return std::nullopt;
}

bool setBoundColour(AnySkin& skin, ElementBinding binding, int selected, SkinColor colour) {
    const auto element = elementAt(skin, binding.elementFor(selected));
    if (!element) return false;
    if (auto* v = std::get_if<SkinLabel*>(&*element)) {
        // A label's colour lives in its font, which the label then carries as its own.
        SkinFont font = (*v)->font;
        font.color = colour;
        (*v)->setFont(std::move(font));
    } else if (auto* v = std::get_if<SkinShape*>(&*element)) {
        (*v)->brushColor = colour;
    } else if (auto* v = std::get_if<SkinProgressBar*>(&*element)) {
        (*v)->barColor = colour;
    } else {
        return false;
    }
    return true;
}

// Returns a pointer into the skin, or null when the number is out of range or the element is not a
// label.
SkinLabel* boundLabel(AnySkin& skin, ElementBinding binding, int selected) {
    const auto element = elementAt(skin, binding.elementFor(selected));
    if (!element) return nullptr;
    auto* v = std::get_if<SkinLabel*>(&*element);
    return v ? *v : nullptr;
}

SkinImage* boundImage(AnySkin& skin, ElementBinding binding, int selected) {
    const auto element = elementAt(skin, binding.elementFor(selected));
    if (!element) return nullptr;
    auto* v = std::get_if<SkinImage*>(&*element);
    return v ? *v : nullptr;
}

// Scans linearly and returns the 1-based number of the first match, or 0. A placed element also
// matches at the address of its SkinPlace part, which can differ from the element's own address.
// An address of the third element's SkinPlace therefore gives 3.
int elementNumberAt(AnySkin& skin, const void* address) {
    const std::vector<SkinElement> all = skinElements(skin);
    for (std::size_t i = 0; i < all.size(); ++i) {
        const bool here = std::visit(
            [address](auto* element) {
                if constexpr (std::is_base_of_v<SkinPlace, std::remove_pointer_t<decltype(element)>>)
                    if (static_cast<const SkinPlace*>(element) == address) return true;
                return static_cast<const void*>(element) == address;
            },
            all[i]);
        if (here) return static_cast<int>(i) + 1;
    }
    return 0;
}

// Every skin kind has an author member; the reference points into the skin itself.
std::string& authorOf(AnySkin& skin) {
    return std::visit([](auto& s) -> std::string& { return s.author; }, skin);
}

} // namespace tlv
