#pragma once
// The kinds as the editor offers them, made from the window kinds table (core/windowkeys.h): page
// key, caption and file extension, in the order of the home page; and the input rules every page
// shares. Plain logic.
#include "core/windowkeys.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

struct EditorKind {
    SkinKind kind;
    std::string_view key;     // names the page's controls: "btn" + key + "save"
    std::string_view caption; // home-page button and page
    std::string extension;    // with the dot, ".qsclock"
};

// Home-page order, the table's editorPlace: the info bar before the notes.
const std::array<EditorKind, kSkinKindCount>& editorKinds();

// The open dialog's patterns in home-page order: "*.qsclock;*.qswea;…;*.qsicon".
std::string skinFilePatterns();
const EditorKind& editorKind(SkinKind kind);

// The kind whose extension the file name ends with, from its last dot on, compared exactly:
// "a.QSCLOCK" is no clock skin.
std::optional<SkinKind> editorKindOfFileName(std::string_view fileName);

// What an integer edit's text means: nothing yet (empty), a mistake (beep, keep the value), or a
// value to store. A whole decimal number with an optional sign, within 32 bits.
struct IntegerEntry {
    enum class State { empty, invalid, value } state = State::empty;
    int value = 0;
};
IntegerEntry parseIntegerEntry(std::string_view text);

} // namespace tlv
