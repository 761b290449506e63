/*
 * Parses vCard text in three stages. logicalLines joins physical lines, splitContentLine breaks
 * each joined line into name, parameters and raw value, and CardReader groups properties between
 * BEGIN and END into cards, decoding each value through decodeValue. A card with a bad line, a
 * missing or unsupported VERSION, or no END is dropped whole and reported at its first fault,
 * while the other cards are kept. The rest supplies the value splitting, escaping and line folding
 * that writers such as writeCalendar use.
 */
#include "exchange/vcard.h"

#include "exchange/textcodecs.h"

#include <algorithm>
#include <optional>

namespace tlv {

namespace {

// Upper-cases only ASCII letters. Bytes of 0x80 and above pass unchanged, so UTF-8 text survives.
std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    return result;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    return upper(a) == upper(b);
}

// The part of a content line before its value: names and parameters never hold a colon except
// inside a quoted parameter value.
std::size_t valueColon(std::string_view line) {
    // Quotes toggle on and off, so in X;LABEL="a:b":v the colon found is the one before v.
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == ':' && !quoted) return i;
    }
    return std::string_view::npos;
}

std::string_view head(std::string_view line) {
    const std::size_t colon = valueColon(line);
    return colon == std::string_view::npos ? line : line.substr(0, colon);
}

// A substring match over the upper-cased head, so both ENCODING=QUOTED-PRINTABLE and 2.1's bare
// QUOTED-PRINTABLE count.
bool headSays(std::string_view line, std::string_view word) {
    return upper(head(line)).find(word) != std::string::npos;
}

bool isBase64Head(std::string_view line) {
    const std::string h = upper(head(line));
    // ENCODING=B also matches ENCODING=BASE64, and BASE64 alone matches a 2.1 bare parameter.
    return h.find("BASE64") != std::string::npos || h.find("ENCODING=B") != std::string::npos;
}

// line is the number of the logical line's first physical line, counted from 1, and is used in
// every problem report.
struct LogicalLine {
    int line = 0;
    std::string text;
};

// Physical lines joined: folding (a leading blank or tab), 2.1's quoted-printable soft breaks (a
// value ending in '='), and unindented base64 lines after a base64 property.
std::vector<LogicalLine> logicalLines(std::string_view text) {
    std::vector<LogicalLine> lines;
    bool continuesBase64 = false;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view physical = text.substr(pos, end - pos);
        pos = end;
        // CR LF counts as one break; a lone CR or a lone LF also ends a line.
        if (pos < text.size()) pos += text.compare(pos, 2, "\r\n") == 0 ? 2 : 1;
        ++number;
        // A blank line still advances the numbering, is never stored, and ends any base64 run.
        if (physical.empty()) {
            continuesBase64 = false;
            continue;
        }
        if (!lines.empty()) {
            std::string& previous = lines.back().text;
            if (physical[0] == ' ' || physical[0] == '\t') {
                // Folding removes exactly one leading blank or tab and joins the rest onto the
                // previous line.
                previous.append(physical.substr(1));
                continue;
            }
            // A quoted-printable soft break: the trailing '=' is dropped and the next line is
            // appended even though it is not indented.
            if (previous.ends_with('=') && headSays(previous, "QUOTED-PRINTABLE")) {
                previous.pop_back();
                previous.append(physical);
                continue;
            }
            // Unindented lines without a colon that follow a base64 property are taken as more
            // base64 data.
            if (continuesBase64 && valueColon(physical) == std::string_view::npos) {
                previous.append(physical);
                continue;
            }
        }
        lines.push_back({number, std::string(physical)});
        // Each new property decides from its own head whether the lines after it may continue
        // base64.
        continuesBase64 = isBase64Head(physical);
    }
    return lines;
}

// Splits at a separator outside double quotes.
std::vector<std::string_view> splitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    bool quoted = false;
    std::size_t start = 0;
    // The loop runs one step past the end to close the last part, so "a;b" gives "a" and "b", and
    // an empty text gives one empty part.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] == '"') quoted = !quoted;
        if (i == text.size() || (text[i] == separator && !quoted)) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

std::string unquote(std::string_view text) {
    // Only one surrounding pair of quotes is removed.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') text = text.substr(1, text.size() - 2);
    return std::string(text);
}

struct RawProperty {
    std::string name;
    std::vector<std::string> types;
    std::string encoding; // upper case; empty for none
    std::string charset;  // upper case; empty when not given
    std::string value;    // bytes as in the file
};

// nullopt when the line has no name or no colon.
std::optional<RawProperty> splitContentLine(std::string_view line) {
    const std::size_t colon = valueColon(line);
    if (colon == std::string_view::npos) return std::nullopt;
    const std::vector<std::string_view> parts = splitOutsideQuotes(line.substr(0, colon), ';');
    RawProperty property;
    // splitOutsideQuotes always returns at least one part, so front() exists even for an empty
    // head.
    std::string_view name = parts.front();
    // A group prefix is dropped: item1.TEL becomes TEL.
    if (const std::size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(dot + 1);
    if (name.empty()) return std::nullopt;
    property.name = upper(name);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view parameter = parts[i];
        const std::size_t equals = parameter.find('=');
        if (equals == std::string_view::npos) { // 2.1: a bare value stands for itself
            const std::string word = upper(parameter);
            if (word == "QUOTED-PRINTABLE" || word == "BASE64")
                property.encoding = word;
            else if (!word.empty())
                property.types.push_back(word);
            continue;
        }
        const std::string key = upper(parameter.substr(0, equals));
        const std::string value = unquote(parameter.substr(equals + 1));
        if (key == "TYPE") {
            // TYPE may list several values, so TYPE=HOME,VOICE adds both HOME and VOICE. Repeated
            // TYPE parameters also add up. Other keys are ignored.
            for (std::string_view type : splitOutsideQuotes(value, ','))
                if (!type.empty()) property.types.push_back(upper(unquote(type)));
        } else if (key == "ENCODING") {
            property.encoding = upper(value);
        } else if (key == "CHARSET") {
            property.charset = upper(value);
        }
    }
    // The value keeps its raw bytes; decoding is left to decodeValue.
    property.value = std::string(line.substr(colon + 1));
    return property;
}

bool isPicture(std::string_view name) {
    return name == "PHOTO" || name == "LOGO" || name == "SOUND" || name == "KEY";
}

// Control characters other than tab and line breaks never reach the contacts.
std::string withoutControls(std::string text) {
    // Tab, CR and LF are kept; other bytes below 0x20 and 0x7F are removed.
    std::erase_if(text, [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7f;
    });
    return text;
}

// The property's value as UTF-8, or the reason it cannot be read.
std::optional<std::string> decodeValue(const RawProperty& raw, std::string& reason) {
    // The transfer encoding is undone first, and the charset then applies to the decoded bytes. So
    // a base64 value in GBK is first base64-decoded and then converted.
    std::optional<std::string> bytes;
    if (raw.encoding == "QUOTED-PRINTABLE") {
        bytes = decodeQuotedPrintable(raw.value);
        if (!bytes) reason = "bad quoted-printable value";
    } else if (raw.encoding == "BASE64" || raw.encoding == "B") {
        bytes = decodeBase64(raw.value);
        if (!bytes) reason = "bad base64 value";
    } else if (raw.encoding.empty() || raw.encoding == "8BIT" || raw.encoding == "7BIT") {
        bytes = raw.value;
    } else {
        reason = "unknown encoding " + raw.encoding;
    }
    if (!bytes) return std::nullopt;
    std::optional<std::string> text = toUtf8(*bytes, raw.charset);
    if (!text) {
        reason = "unknown charset " + raw.charset;
        return std::nullopt;
    }
    return withoutControls(std::move(*text));
}

// CardReader is a state machine fed one logical line at a time by parseVCards, which calls finish
// at the end. card_ is the open card, problem_ holds its first fault, and stray_ merges
// consecutive lines outside cards into one report.
class CardReader {
public:
    VCardParse result;
    bool sawBegin = false;

    void take(const LogicalLine& logical) {
        const std::optional<RawProperty> raw = splitContentLine(logical.text);
        // BEGIN and END count only with the value VCARD, in any letter case. BEGIN:VCALENDAR, for
        // example, is an ordinary line.
        const bool begins = raw && raw->name == "BEGIN" && equalsNoCase(raw->value, "VCARD");
        const bool ends = raw && raw->name == "END" && equalsNoCase(raw->value, "VCARD");
        if (begins) {
            // A new BEGIN while a card is still open reports the open card and drops it.
            if (card_) leaveOut(card_->line, "the card has no END:VCARD");
            card_ = VCard{logical.line, {}};
            problem_.reset();
            sawBegin = true;
            stray_ = false;
            return;
        }
        if (!card_) {
            // Consecutive lines outside cards make one report.
            if (!stray_) result.problems.push_back({logical.line, "line outside a card", false});
            stray_ = true;
            return;
        }
        if (ends) {
            finishCard();
            return;
        }
        // After the first fault, lines are ignored until END, so the report points to where the
        // card first went wrong.
        if (problem_) return;
        if (!raw) {
            problem_ = VCardProblem{logical.line, "not a vCard line (no name or no ':')"};
            return;
        }
        // Pictures are skipped before decoding, so their encoding and charset are never checked
        // and cannot spoil the card.
        if (isPicture(raw->name)) return;
        std::string reason;
        std::optional<std::string> value = decodeValue(*raw, reason);
        if (!value) {
            problem_ = VCardProblem{logical.line, raw->name + ": " + reason};
            return;
        }
        card_->properties.push_back({raw->name, raw->types, std::move(*value), logical.line});
    }

    void finish() {
        if (card_) leaveOut(card_->line, "the card has no END:VCARD");
    }

private:
    // Runs on END. A card recorded with a fault is reported with that fault. A card without
    // VERSION 2.1, 3.0 or 4.0 is reported at its BEGIN line, with an odd version shortened to 20
    // bytes. Only the remaining cards are kept.
    void finishCard() {
        if (problem_) {
            result.problems.push_back(*problem_);
        } else if (const VCardProperty* version = card_->first("VERSION");
                   !version ||
                   (version->value != "2.1" && version->value != "3.0" && version->value != "4.0")) {
            result.problems.push_back(
                {card_->line, version ? "unsupported vCard version " + version->value.substr(0, 20)
                                      : "the card has no VERSION"});
        } else {
            result.cards.push_back(std::move(*card_));
        }
        card_.reset();
        problem_.reset();
    }

    // Reports the card's first fault if it has one, and otherwise the given reason at the given
    // line.
    void leaveOut(int line, std::string reason) {
        result.problems.push_back(problem_ ? *problem_ : VCardProblem{line, std::move(reason)});
        card_.reset();
        problem_.reset();
    }

    std::optional<VCard> card_;
    std::optional<VCardProblem> problem_; // the first fault of the current card
    bool stray_ = false;
};

} // namespace

// An exact comparison; types are stored in upper case, so callers must pass upper case.
bool VCardProperty::hasType(std::string_view type) const {
    return std::find(types.begin(), types.end(), type) != types.end();
}

const VCardProperty* VCard::first(std::string_view name) const {
    for (const VCardProperty& p : properties)
        if (p.name == name) return &p;
    return nullptr;
}

VCardParse parseVCards(std::string_view bytes) {
    // The size is checked before any parsing; the UTF-8 byte-order mark is skipped.
    if (bytes.size() > kMaxVCardFileBytes) throw VCardFileError("the file is larger than 16 MiB");
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    CardReader reader;
    for (const LogicalLine& line : logicalLines(bytes)) reader.take(line);
    reader.finish();
    // A file where BEGIN:VCARD never appears is refused whole, even if it produced stray-line
    // reports.
    if (!reader.sawBegin) throw VCardFileError("not a vCard file (no BEGIN:VCARD line)");
    return std::move(reader.result);
}

// Starts with one empty part, so an empty value gives one empty string. Example: a;b\;c; with ';'
// gives "a", "b;c" and "".
std::vector<std::string> splitVCardValue(std::string_view value, char separator) {
    std::vector<std::string> parts(1);
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char c = value[i];
        if (c == '\\' && i + 1 < value.size()) {
            const char next = value[++i];
            if (next == 'n' || next == 'N')
                parts.back() += '\n';
            else if (next == ',' || next == ';' || next == '\\')
                parts.back() += next;
            else
                parts.back().append({c, next});
        } else if (c == separator) {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

std::string unescapeVCardText(std::string_view value) {
    // '\0' is used as the separator, so text without NUL bytes stays in one part.
    return splitVCardValue(value, '\0').front();
}

// Example: a,b CR LF c becomes a\,b\nc. CR LF becomes a single \n, and a lone CR or LF also
// becomes \n.
std::string escapeVCardText(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\' || c == ',' || c == ';') {
            result += '\\';
            result += c;
        } else if (c == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            result += "\\n";
        } else if (c == '\n') {
            result += "\\n";
        } else {
            result += c;
        }
    }
    return result;
}

// Breaks a line before any character that would take it past 75 octets. The continuation's leading
// space counts as one octet. Example: 80 ASCII bytes give 75 bytes, CR LF, then a space and the
// last 5.
std::string foldContentLine(std::string_view line) {
    std::string result;
    std::size_t width = 0;
    for (std::size_t i = 0; i < line.size();) {
        std::size_t length = 1; // the whole UTF-8 character stays on one line
        // Continuation bytes (10xxxxxx) stay with their lead byte, so a 3-byte character that
        // would not fit at width 74 moves whole to the next line.
        while (i + length < line.size() && (static_cast<unsigned char>(line[i + length]) & 0xC0) == 0x80)
            ++length;
        if (width + length > 75) {
            result += "\r\n ";
            width = 1;
        }
        result.append(line.substr(i, length));
        width += length;
        i += length;
    }
    return result + "\r\n";
}

} // namespace tlv
