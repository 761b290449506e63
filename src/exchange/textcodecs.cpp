/*
 * Decoders that turn raw vCard value bytes into UTF-8. decodeValue in vcard.cpp first undoes the
 * transfer encoding with decodeQuotedPrintable or decodeBase64, then hands the bytes to toUtf8
 * with the card's charset. Every decoder returns nullopt instead of partial text, so the caller
 * can reject the whole card.
 */
#include "exchange/textcodecs.h"

#include "text/gbk.h"

#include <array>

namespace tlv {

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Each Latin-1 byte equals its code point. Bytes of 0x80 and above become two UTF-8 bytes; for
// example, 0xE9 becomes 0xC3 0xA9.
std::string latin1ToUtf8(std::string_view bytes) {
    std::string result;
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x80) {
            result += c;
        } else {
            result += static_cast<char>(0xC0 | (u >> 6));
            result += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return result;
}

std::string validUtf8OrReplaced(std::string_view bytes) {
    // A text that claims UTF-8 but is not was most likely written by a Chinese phone in GBK.
    return isValidUtf8(bytes) ? std::string(bytes) : gbkToUtf8(bytes);
}

} // namespace

// Accepts only shortest-form sequences of at most four bytes that stay at or below U+10FFFF and
// lie outside the surrogate range. An empty input is valid.
bool isValidUtf8(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The lead byte decides the length: 110xxxxx means two bytes, 1110xxxx three, 11110xxx
        // four. A stray continuation byte or an 0xF8+ byte gives 0 and fails.
        std::size_t length = c < 0x80           ? 1
                             : (c >> 5) == 0x6  ? 2
                             : (c >> 4) == 0xE  ? 3
                             : (c >> 3) == 0x1E ? 4
                                                : 0;
        if (length == 0 || i + length > bytes.size()) return false;
        // The mask keeps the lead byte's payload bits: 0x7F>>2 = 0x1F keeps five bits for a 2-byte
        // sequence, 0x0F keeps four for 3 bytes, 0x07 keeps three for 4 bytes.
        unsigned codePoint = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // These are the lowest code points that need each length, so overlong forms fail. Example:
        // C0 80 decodes to 0, which is below 0x80.
        static constexpr std::array<unsigned, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::optional<std::string> decodeQuotedPrintable(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '=') {
            result += text[i];
            continue;
        }
        // A '=' needs two more characters after it. This also rejects a trailing soft-break '=',
        // which logicalLines has already removed.
        if (i + 2 >= text.size()) return std::nullopt;
        const int high = hexValue(text[i + 1]);
        const int low = hexValue(text[i + 2]);
        if (high < 0 || low < 0) return std::nullopt;
        result += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return result;
}

// Collects six bits per character in buffer and emits a byte whenever eight are available. Higher
// bits shifted out of the unsigned buffer belong to bytes already emitted. Example: "TWE=" gives
// two bytes, leaves two bits and a padding of one, and is accepted.
std::optional<std::string> decodeBase64(std::string_view text) {
    std::string result;
    unsigned buffer = 0;
    int bits = 0;
    int padding = 0;
    for (char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int value = base64Value(c);
        // Any data character after a '=' makes the text invalid.
        if (value < 0 || padding > 0) return std::nullopt;
        buffer = (buffer << 6) | static_cast<unsigned>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            result += static_cast<char>((buffer >> bits) & 0xFF);
        }
    }
    // Six or more leftover bits mean a lone final character, which cannot complete a byte. More
    // than two '=' is also refused.
    if (padding > 2 || bits >= 6) return std::nullopt;
    return result;
}

std::optional<std::string> toUtf8(std::string_view bytes, std::string_view charset) {
    // Without a charset, the bytes are read as UTF-8 only when they are valid UTF-8, and as GBK
    // otherwise.
    if (charset.empty()) return isValidUtf8(bytes) ? std::string(bytes) : gbkToUtf8(bytes);
    if (charset == "UTF-8" || charset == "UTF8" || charset == "US-ASCII" || charset == "ASCII")
        return validUtf8OrReplaced(bytes);
    if (charset == "GBK" || charset == "GB2312" || charset == "GB18030" || charset == "CP936")
        return gbkToUtf8(bytes);
    if (charset == "ISO-8859-1" || charset == "LATIN1" || charset == "ISO8859-1") return latin1ToUtf8(bytes);
    // An unlisted charset returns nullopt, and decodeValue reports it as an unknown charset.
    return std::nullopt;
}

} // namespace tlv
