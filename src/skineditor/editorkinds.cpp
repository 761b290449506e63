/*
 * Builds the editor's kind list once from the window kinds table, placing each row by its
 * editorPlace, and answers lookups over that list: the open dialog's patterns, a kind's entry, and
 * the kind of a file name. parseIntegerEntry turns an edit's text into empty, invalid or a value.
 */
#include "skineditor/editorkinds.h"

#include <charconv>

namespace tlv {

const std::array<EditorKind, kSkinKindCount>& editorKinds() {
    static const std::array<EditorKind, kSkinKindCount> kinds = [] {
        std::array<EditorKind, kSkinKindCount> all;
        for (const WindowKind& row : kWindowKinds)
            all.at(static_cast<std::size_t>(row.editorPlace - 1)) = {row.kind, row.name, row.caption,
                                                                     "." + std::string(row.extension)};
        return all;
    }();
    return kinds;
}

std::string skinFilePatterns() {
    std::string patterns;
    // The first extension gets "*" and each later one ";*", which gives "*.qsclock;*.qswea" and so
    // on.
    for (const EditorKind& k : editorKinds()) patterns += (patterns.empty() ? "*" : ";*") + k.extension;
    return patterns;
}

const EditorKind& editorKind(SkinKind kind) {
    for (const EditorKind& k : editorKinds())
        if (k.kind == kind) return k;
    // A kind missing from the list falls back to the first entry.
    return editorKinds().front();
}

std::optional<SkinKind> editorKindOfFileName(std::string_view fileName) {
    // Only the text from the last dot on counts: "a.b.qsmon" gives ".qsmon", and a name with no
    // dot has no kind.
    const std::size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view extension = fileName.substr(dot);
    for (const EditorKind& k : editorKinds())
        if (k.extension == extension) return k.kind;
    return std::nullopt;
}

IntegerEntry parseIntegerEntry(std::string_view text) {
    if (text.empty()) return {};
    std::string_view digits = text;
    // With "+12" the digits are "12", giving 12. With "+-3", "-3" parses but the sign check
    // rejects it. A lone "+" leaves no digits, "12a" does not end at the text's end, and
    // "2147483648" overflows; all three are invalid.
    if (digits.front() == '+') digits.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars takes a minus but no plus; a lone sign or a second sign is a mistake.
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && !digits.empty() &&
                       !(digits.size() != text.size() && digits.front() == '-');
    if (!whole) return {IntegerEntry::State::invalid, 0};
    return {IntegerEntry::State::value, value};
}

} // namespace tlv
