#pragma once
// What each editing page holds, as tables: rows of inputs, each bound to an element of the kind's
// described sequence, and the selector that moves some bindings. One page shell builds all twelve
// pages from these tables. Plain logic.
#include "skineditor/skinelements.h"

#include <optional>
#include <string_view>
#include <vector>

namespace tlv {

enum class InputKind {
    integer,      // an integer edit
    font,         // "字体": the label's font
    colour,       // "颜色": the label's font colour or a gauge bar's colour
    swatchColour, // a colour button beside a swatch showing the colour
    picture,      // a picture button beside a thumbnail
    bigPicture,   // a radio button setting a flag true
    smallPicture, // its partner setting the flag false
};

struct InputSpec {
    InputKind kind = InputKind::integer;
    std::string_view name;  // the control's object name
    std::string_view label; // a text in front of it ("X:"), may be empty
    std::string_view text;  // a button's caption
    ElementBinding binding;
    std::string_view thumbnail = {}; // pictures and swatches: the thumbnail's object name
};

struct RowSpec {
    std::string_view caption;
    std::vector<InputSpec> inputs;
    std::string_view group = {}; // rows of one group sit in one box with this title
};

// A choice that decides which elements the bindings with a stride address.
struct SelectorSpec {
    std::string_view name; // a combo box; empty for radio buttons
    std::string_view caption;
    std::vector<std::string_view> choices;
    std::vector<std::string_view> radioNames; // radio buttons, one per choice
};

struct PageSpec {
    SkinKind kind = SkinKind::clock;
    std::string_view previewCaption = "预览区";
    std::optional<SelectorSpec> selector;
    std::vector<RowSpec> rows;
    std::string_view textBackground = {}; // the "显示文字底色" check box, if the page has one
    std::string_view note = {};
};

const PageSpec& pageSpec(SkinKind kind);

} // namespace tlv
