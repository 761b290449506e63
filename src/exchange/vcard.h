#pragma once
// vCard files (2.1, 3.0 and 4.0) as phones and mail programs write them: read into cards of decoded
// properties, and written as 3.0. Plain logic: no store, no Qt. A file is outside input, so every
// size is bounded and a card that cannot be read is reported with its line and left out alone.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

// Larger files are refused unread: a phone's whole address book with photos stays far below.
inline constexpr std::size_t kMaxVCardFileBytes = 16u << 20;

// One content line: `item1.TEL;TYPE=CELL:123` gives name "TEL", types {"CELL"}.
struct VCardProperty {
    std::string name;               // upper case, without a group prefix
    std::vector<std::string> types; // upper case, from TYPE= and from 2.1's bare parameters
    std::string value;              // UTF-8 after quoted-printable / base64 and the charset
    int line = 0;                   // where the property starts, from 1

    bool hasType(std::string_view type) const;
};

struct VCard {
    int line = 0; // of its BEGIN
    std::vector<VCardProperty> properties;

    // The first property of that name, or nullptr.
    const VCardProperty* first(std::string_view name) const;
};

// A card (or a stray line between cards) that was left out, and why.
struct VCardProblem {
    int line = 0;
    std::string reason;
    bool wholeCard = true; // false for lines found outside any card
};

struct VCardParse {
    std::vector<VCard> cards;
    std::vector<VCardProblem> problems;
};

// The file as a whole is no vCard file (what() says why); nothing of it is used.
struct VCardFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads a file's bytes. Pictures and sounds (PHOTO, LOGO, SOUND, KEY) are passed over undecoded.
// Throws VCardFileError when the text holds no card at all or is larger than kMaxVCardFileBytes.
VCardParse parseVCards(std::string_view bytes);

// The components of a structured value (N, ADR, ORG) or the items of a list (CATEGORIES), with
// backslash escapes resolved. `separator` is ';' or ','.
std::vector<std::string> splitVCardValue(std::string_view value, char separator);
// A text value with its escapes resolved (\n, \, , \; , \\).
std::string unescapeVCardText(std::string_view value);

// Writing: text escaped for a value, and content lines folded at 75 octets (never inside a UTF-8
// character) and ended by CR LF.
std::string escapeVCardText(std::string_view text);
std::string foldContentLine(std::string_view line);

} // namespace tlv
