/*
 * Produces the JSON text of a skin. The skin's describe sequence is run with a JsonDumper, whose
 * overloads each append one object per element, in stream order, to its out string. Author texts,
 * font names and picture classes pass through sanitizeUtf8 before they are escaped. dumpSkinJson
 * then wraps the collected elements in an object that carries the kind's class name.
 */
#include "skin/skindump.h"

#include "skin/skinstream.h"

#include <cstdio>

namespace tlv {
namespace {

void appendJsonString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                out += buf;
            } else {
                out += c;
            }
        }
    }
    out += '"';
}

std::string colorText(SkinColor color) {
    char buf[16];
    // The colour is printed as eight hex digits inside quotes, so 0xFF gives "0x000000FF". Those
    // 13 characters fit the buffer.
    std::snprintf(buf, sizeof buf, "\"0x%08X\"", static_cast<unsigned>(color));
    return buf;
}

class JsonDumper {
public:
    std::string out;

    // There is one overload per element type that a describe sequence passes, and each writes one
    // object through element.
    void operator()(SkinField f, int v) { element(f, "integer", "\"value\": " + std::to_string(v)); }
    void operator()(SkinField f, bool v) {
        element(f, "boolean", std::string("\"value\": ") + (v ? "true" : "false"));
    }
    void operator()(SkinField f, const SkinLabel& v) {
        std::string font = "\"font\": {\"own\": " + std::string(v.ownFont ? "true" : "false") +
                           ", \"charset\": " + std::to_string(v.font.charset) +
                           ", \"color\": " + colorText(v.font.color) +
                           ", \"height\": " + std::to_string(v.font.height) + ", \"name\": ";
        appendJsonString(font, skinstream::sanitizeUtf8(v.font.name));
        font += ", \"orientation\": " + std::to_string(v.font.orientation) + ", \"pitch\": \"" +
                std::string(pitchToIdent(v.font.pitch)) + "\", \"style\": [";
        bool first = true;
        // Set style bits are written as their identifiers in bit order, separated by commas. Bits
        // at or above kFontStyleCount are not written.
        for (int bit = 0; bit < kFontStyleCount; ++bit) {
            if (!(v.font.style & (1u << bit))) continue;
            font += first ? "\"" : ", \"";
            font += fontStyleIdent(bit);
            font += '"';
            first = false;
        }
        font += "]}";
        element(f, "TLabel", place(v) + ", " + font);
    }
    void operator()(SkinField f, const SkinImage& v) {
        std::string picture = "\"picture\": ";
        // An empty picture is written as null. Otherwise only the picture's class and byte count
        // are written, never its bytes.
        if (v.picture.empty()) {
            picture += "null";
        } else {
            picture += "{\"class\": ";
            appendJsonString(picture, skinstream::sanitizeUtf8(v.picture.graphicClass));
            picture += ", \"bytes\": " + std::to_string(v.picture.bytes.size()) + "}";
        }
        element(f, "TImage", place(v) + ", " + picture);
    }
    void operator()(SkinField f, const SkinShape& v) {
        element(f, "TShape", place(v) + ", \"brushColor\": " + colorText(v.brushColor));
    }
    void operator()(SkinField f, const SkinProgressBar& v) {
        element(f, "TRzProgressBar", place(v) + ", \"barColor\": " + colorText(v.barColor));
    }
    void operator()(SkinField f, SkinAuthor<const std::string> author) {
        std::string value = "\"value\": ";
        appendJsonString(value, skinstream::sanitizeUtf8(author.text));
        element(f, "author", value);
    }

private:
    static std::string place(const SkinPlace& p) {
        return "\"left\": " + std::to_string(p.left) + ", \"top\": " + std::to_string(p.top) +
               ", \"width\": " + std::to_string(p.width) + ", \"height\": " + std::to_string(p.height);
    }
    void element(SkinField f, std::string_view type, const std::string& rest) {
        // Out is empty only before the first element, because every element appends text. So the
        // comma and newline go before the second and every later object.
        out += out.empty() ? "    {\"field\": " : ",\n    {\"field\": ";
        appendJsonString(out, f.text());
        out += ", \"type\": \"";
        out += type;
        out += "\", ";
        out += rest;
        out += '}';
    }
};

} // namespace

std::string dumpSkinJson(const AnySkin& skin) {
    JsonDumper dumper;
    // The visit runs first, so the whole sequence is collected before the header around it is
    // written.
    std::visit([&](const auto& s) { std::decay_t<decltype(s)>::describe(s, dumper); }, skin);
    std::string out = "{\n  \"kind\": \"";
    out += skinKindInfo(kindOf(skin)).className;
    out += "\",\n  \"sequence\": [\n";
    out += dumper.out;
    out += "\n  ]\n}\n";
    return out;
}

} // namespace tlv
