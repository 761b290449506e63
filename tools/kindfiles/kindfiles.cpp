/*
 * Builds the packaging texts from the kWindowKinds table. Each list walks the rows sorted by their
 * editorPlace. mimeXml and desktopMimeTypes both take a type name from mimeType, so the XML and
 * the desktop entry name the same types. fillTemplate calls desktopMimeTypes and manExtensions to
 * fill a template's placeholders. The functions share no state beyond the table and can be called
 * in any order.
 */
#include "kindfiles.h"

#include "core/windowkeys.h"

#include <array>
#include <stdexcept>

namespace tlv::kindfiles {
namespace {

// The rows in Ostrel's home-page order.
std::array<const WindowKind*, kSkinKindCount> inEditorOrder() {
    std::array<const WindowKind*, kSkinKindCount> rows{};
    // editorPlace counts from 1, so place 1 fills slot 0. at() throws std::out_of_range for a
    // place outside 1..kSkinKindCount.
    for (const WindowKind& row : kWindowKinds) rows.at(static_cast<std::size_t>(row.editorPlace - 1)) = &row;
    return rows;
}

std::string mimeType(const WindowKind& row) {
    return "application/x-tolvane-" + std::string(row.extension);
}

} // namespace

std::string mimeXml() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<!-- Made at build time from the window kinds table, src/core/windowkeys.h. -->\n"
                      "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    for (const WindowKind* row : inEditorOrder()) {
        xml += "  <mime-type type=\"" + mimeType(*row) + "\">\n";
        xml += "    <comment>" + std::string(row->typeComment) + "</comment>\n";
        xml += "    <comment xml:lang=\"zh_CN\">" + std::string(row->typeCommentZh) + "</comment>\n";
        xml += "    <generic-icon name=\"x-office-document\"/>\n";
        xml += "    <glob pattern=\"*." + std::string(row->extension) + "\"/>\n";
        xml += "  </mime-type>\n";
    }
    return xml + "</mime-info>\n";
}

std::string desktopMimeTypes() {
    std::string types;
    for (const WindowKind* row : inEditorOrder()) types += mimeType(*row) + ";";
    return types;
}

std::string manExtensions() {
    const auto rows = inEditorOrder();
    std::string text;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Every separator before the last is ", " and the last is " or ". With three rows this
        // gives ".a, .b or .c", and a single row gets no separator.
        if (i > 0) text += i + 1 == rows.size() ? " or " : ", ";
        text += "." + std::string(rows[i]->extension);
    }
    return text; // one line, filled in mid-sentence: no dot starts a roff line
}

std::string fillTemplate(std::string_view text) {
    const std::pair<std::string_view, std::string> values[] = {
        {"@SKIN_MIME_TYPES@", desktopMimeTypes()},
        {"@SKIN_EXTENSIONS@", manExtensions()},
    };
    std::string out(text);
    for (const auto& [name, value] : values)
        for (std::size_t at = out.find(name); at != std::string::npos; at = out.find(name, at + value.size()))
            out.replace(at, name.size(), value);
    // Any "@SKIN_" left over, such as a misspelled or unknown name, throws instead of returning a
    // half-filled text.
    if (out.find("@SKIN_") != std::string::npos) throw std::runtime_error("unknown @SKIN_…@ placeholder");
    return out;
}

} // namespace tlv::kindfiles
