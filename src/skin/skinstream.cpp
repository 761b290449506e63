/*
 * Reads, writes and skips single tagged values of the skin stream, and holds the text conversions
 * they rely on. Each reader takes one tag byte and then the bytes that tag implies, so after a
 * call the ByteReader stands on the next value. A tag the typed reader does not accept throws an
 * invalid property value, while skipValue throws an invalid stream format for unknown tags or for
 * nesting past kMaxNesting. All text leaves here as UTF-8, with U+FFFD for bytes that do not
 * decode.
 */
#include "skin/skinstream.h"

#include "text/gbk.h"

namespace tlv::skinstream {
namespace {

// Being noreturn lets the typed readers end their switches with this call and no return path after
// it.
[[noreturn]] void invalidValue() {
    throw SkinError::invalidPropertyValue();
}

bool isAscii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// One code point becomes 1 byte below 0x80, 2 below 0x800, 3 below 0x10000, else 4; U+4E2D gives
// E4 B8 AD.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | cp >> 6);
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | cp >> 12);
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | cp >> 18);
        out += static_cast<char>(0x80 | (cp >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (cp >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

constexpr char32_t kReplacement = 0xFFFD;

} // namespace

// Only A–Z are folded, so "Picture.DATA" equals "picture.data", but any other byte, including
// every byte of a multi-byte character, must match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void ByteWriter::shortString(std::string_view s) {
    // The length has to fit the single prefix byte, so anything past 255 bytes is cut off.
    s = s.substr(0, 255);
    byte(static_cast<std::uint8_t>(s.size()));
    bytes(s);
}

std::int32_t readInteger(ByteReader& r) {
    switch (r.byte()) {
    case vaInt8:
        return static_cast<std::int8_t>(r.byte());
    // Little-endian, then sign-extended from 16 bits: bytes FE FF give -2, as vaInt8 byte 80 gives
    // -128.
    case vaInt16: {
        std::string_view b = r.take(2);
        return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[0]) | static_cast<std::uint8_t>(b[1])
                                                                               << 8);
    }
    case vaInt32:
        return static_cast<std::int32_t>(r.u32());
    default:
        invalidValue();
    }
}

bool readBoolean(ByteReader& r) {
    switch (r.byte()) {
    case vaFalse:
        return false;
    case vaTrue:
        return true;
    default:
        invalidValue();
    }
}

std::string readText(ByteReader& r) {
    switch (r.byte()) {
    case vaString:
        // Both the short and the long string tags are decoded as GBK.
        return gbkToUtf8(r.shortString());
    case vaLString:
        return gbkToUtf8(r.take(r.u32()));
    case vaWString:
        // The count is of 16-bit units; doubling it in 64 bits keeps a count near 2^32 from
        // wrapping before take checks it against the bytes left.
        return utf16leToUtf8(r.take(std::uint64_t{r.u32()} * 2));
    case vaUTF8String:
        return sanitizeUtf8(r.take(r.u32()));
    default:
        invalidValue();
    }
}

std::string_view readIdent(ByteReader& r) {
    if (r.byte() != vaIdent) invalidValue();
    return r.shortString();
}

// Colours and charsets come either as a plain integer or as an identifier; only the identifier is
// looked up, and an unknown name is refused rather than defaulted.
SkinColor readColor(ByteReader& r) {
    if (r.peek() != vaIdent) return readInteger(r);
    auto color = identToColor(readIdent(r));
    if (!color) invalidValue();
    return *color;
}

int readCharset(ByteReader& r) {
    if (r.peek() != vaIdent) return readInteger(r);
    auto charset = identToCharset(readIdent(r));
    if (!charset) invalidValue();
    return *charset;
}

FontPitch readPitch(ByteReader& r) {
    auto pitch = identToPitch(readIdent(r));
    if (!pitch) invalidValue();
    return *pitch;
}

// A set is a run of identifiers ended by an empty one; each name ORs in its bit, so a repeated
// name changes nothing and an unknown one throws.
unsigned readFontStyle(ByteReader& r) {
    if (r.byte() != vaSet) invalidValue();
    unsigned style = 0;
    for (;;) {
        std::string_view ident = r.shortString();
        if (ident.empty()) return style;
        auto bit = identToFontStyle(ident);
        if (!bit) invalidValue();
        style |= *bit;
    }
}

// The view points into the reader's buffer and lives only as long as those bytes.
std::string_view readBinary(ByteReader& r) {
    if (r.byte() != vaBinary) invalidValue();
    return r.take(r.u32());
}

// Properties of a collection item or a skipped record: name, value, …, then an empty name.
static void skipPropertyList(ByteReader& r, int depth) {
    while (!r.shortString().empty()) skipValue(r, depth);
}

// Depth grows only for list and collection elements, so deeper nesting throws instead of recursing
// further. Scalars are skipped by their fixed width: vaExtended 10 bytes, the 64-bit kinds 8,
// vaSingle 4.
void skipValue(ByteReader& r, int depth) {
    if (depth > kMaxNesting) throw SkinError::invalidStreamFormat();
    switch (r.byte()) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil:
        return;
    case vaList:
        while (r.peek() != vaNull) skipValue(r, depth + 1);
        r.byte();
        return;
    case vaInt8:
        return r.skip(1);
    case vaInt16:
        return r.skip(2);
    case vaInt32:
    case vaSingle:
        return r.skip(4);
    case vaExtended:
        return r.skip(10);
    case vaCurrency:
    case vaDate:
    case vaInt64:
    case vaDouble:
        return r.skip(8);
    case vaString:
    case vaIdent:
        r.shortString();
        return;
    case vaBinary:
    case vaLString:
    case vaUTF8String:
        return r.skip(r.u32());
    case vaWString:
        return r.skip(std::uint64_t{r.u32()} * 2);
    case vaSet:
        // The loop body is empty because each shortString call already consumes one identifier.
        while (!r.shortString().empty()) {
        }
        return;
    case vaCollection:
        // Each item may carry an integer order value before its vaList tag; its properties are
        // skipped up to the empty name, and the closing vaNull is consumed after the last item.
        while (r.peek() != vaNull) {
            std::uint8_t tag = r.peek();
            if (tag == vaInt8 || tag == vaInt16 || tag == vaInt32) readInteger(r);
            if (r.byte() != vaList) throw SkinError::invalidStreamFormat();
            skipPropertyList(r, depth + 1);
        }
        r.byte();
        return;
    default:
        throw SkinError::invalidStreamFormat();
    }
}

void writeInteger(ByteWriter& w, std::int32_t v) {
    // Shortest tag that holds the value: 100 goes as vaInt8, 1000 as vaInt16 with bytes E8 03,
    // 70000 as vaInt32.
    if (v >= -128 && v <= 127) {
        w.byte(vaInt8);
        w.byte(static_cast<std::uint8_t>(v));
    } else if (v >= -32768 && v <= 32767) {
        w.byte(vaInt16);
        w.byte(static_cast<std::uint8_t>(v));
        w.byte(static_cast<std::uint8_t>(v >> 8));
    } else {
        w.byte(vaInt32);
        w.u32(static_cast<std::uint32_t>(v));
    }
}

void writeBoolean(ByteWriter& w, bool v) {
    w.byte(v ? vaTrue : vaFalse);
}

void writeText(ByteWriter& w, std::string_view utf8) {
    // ASCII up to 255 bytes is a short string and longer ASCII a long string; readText decodes
    // both as GBK, which leaves ASCII bytes unchanged. Any non-ASCII text goes as vaUTF8String.
    if (isAscii(utf8) && utf8.size() <= 255) {
        w.byte(vaString);
        w.shortString(utf8);
    } else if (isAscii(utf8)) {
        w.byte(vaLString);
        w.u32(static_cast<std::uint32_t>(utf8.size()));
        w.bytes(utf8);
    } else {
        w.byte(vaUTF8String);
        w.u32(static_cast<std::uint32_t>(utf8.size()));
        w.bytes(utf8);
    }
}

void writeIdent(ByteWriter& w, std::string_view ident) {
    w.byte(vaIdent);
    w.shortString(ident);
}

void writeColor(ByteWriter& w, SkinColor v) {
    // A colour that has an identifier is written by name, any other as an integer; readColor
    // accepts both forms.
    if (auto ident = colorToIdent(v)) return writeIdent(w, *ident);
    writeInteger(w, v);
}

void writeCharset(ByteWriter& w, int charset) {
    if (auto ident = charsetToIdent(charset)) return writeIdent(w, *ident);
    writeInteger(w, charset);
}

void writeFontStyle(ByteWriter& w, unsigned style) {
    w.byte(vaSet);
    // Style names go from the lowest bit up, and a zero byte, the empty name, ends the set as
    // readFontStyle expects.
    for (int bit = 0; bit < kFontStyleCount; ++bit)
        if (style & (1u << bit)) w.shortString(fontStyleIdent(bit));
    w.byte(0);
}

void writeBinary(ByteWriter& w, std::string_view bytes) {
    w.byte(vaBinary);
    w.u32(static_cast<std::uint32_t>(bytes.size()));
    w.bytes(bytes);
}

// An odd trailing byte is dropped. A high surrogate followed by a low one forms one code point:
// D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600; a lone surrogate of either kind
// becomes U+FFFD.
std::string utf16leToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    auto unit = [&](std::size_t i) {
        return static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * i]) |
                                     static_cast<std::uint8_t>(bytes[2 * i + 1]) << 8);
    };
    std::size_t count = bytes.size() / 2;
    for (std::size_t i = 0; i < count; ++i) {
        char16_t u = unit(i);
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < count && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
            appendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u < 0xE000) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

// Valid sequences are copied byte for byte. A bad lead byte, a short or broken continuation, or a
// forbidden value replaces only that first byte with U+FFFD and resumes at the next, so C3 28
// gives U+FFFD then "(".
std::string sanitizeUtf8(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<std::uint8_t>(s[i]);
        std::size_t len = b < 0x80             ? 1
                          : (b & 0xE0) == 0xC0 ? 2
                          : (b & 0xF0) == 0xE0 ? 3
                          : (b & 0xF8) == 0xF0 ? 4
                                               : 0;
        // For a bad lead byte, where len is 0, this value is computed but ok is already false, so
        // it is never used.
        char32_t cp = len == 1 ? b : len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
        bool ok = len > 0 && i + len <= s.size();
        for (std::size_t k = 1; ok && k < len; ++k) {
            auto c = static_cast<std::uint8_t>(s[i + k]);
            ok = (c & 0xC0) == 0x80;
            cp = cp << 6 | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8 either.
        static constexpr char32_t kMinForLength[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 80 decodes to 0, below the 0x80 a two-byte form needs, so it is rejected as overlong.
        if (ok && (cp < kMinForLength[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000))) ok = false;
        if (ok) {
            out.append(s.substr(i, len));
            i += len;
        } else {
            appendUtf8(out, kReplacement);
            ++i;
        }
    }
    return out;
}

} // namespace tlv::skinstream
