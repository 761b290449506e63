#pragma once
// Byte-level pieces of the skin stream: a bounds-checked reader over a whole file in memory, a
// writer, the value tags, and reading, writing and skipping of single values. Internal to the
// skin format library.
#include "skin/skinerror.h"
#include "skin/skinobjects.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tlv::skinstream {

enum Tag : std::uint8_t {
    vaNull = 0,
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

inline constexpr std::string_view kSignature = "TPF0";

// Every read checks the bytes left first; running out is a read error, never an overrun.
class ByteReader {
public:
    explicit ByteReader(std::string_view data) : data_(data) {}

    bool atEnd() const { return pos_ >= data_.size(); }
    std::size_t left() const { return data_.size() - pos_; }

    std::uint8_t peek() const {
        if (atEnd()) throw SkinError::readError();
        return static_cast<std::uint8_t>(data_[pos_]);
    }
    std::uint8_t byte() {
        std::uint8_t b = peek();
        ++pos_;
        return b;
    }
    std::string_view take(std::uint64_t count) {
        if (count > left()) throw SkinError::readError();
        std::string_view bytes = data_.substr(pos_, static_cast<std::size_t>(count));
        pos_ += static_cast<std::size_t>(count);
        return bytes;
    }
    void skip(std::uint64_t count) { take(count); }
    std::uint32_t u32() {
        std::string_view b = take(4);
        std::uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<std::uint8_t>(b[i]);
        return v;
    }
    std::string_view shortString() { return take(byte()); }

private:
    std::string_view data_;
    std::size_t pos_ = 0;
};

class ByteWriter {
public:
    void reserve(std::size_t n) { out_.reserve(n); }
    void byte(std::uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void bytes(std::string_view b) { out_.append(b); }
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) byte(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void shortString(std::string_view s); // at most 255 bytes
    std::string take() { return std::move(out_); }

private:
    std::string out_;
};

// Nested lists, collections and child records deeper than this are refused rather than followed.
inline constexpr int kMaxNesting = 32;

// Typed readers: the tag is checked and a value of another type is an invalid property value.
std::int32_t readInteger(ByteReader& r); // tags 2, 3, 4, sign-extended
bool readBoolean(ByteReader& r);         // tags 8, 9
std::string readText(ByteReader& r);     // tags 6, 12 (GBK), 18 (UTF-16), 20 (UTF-8); gives UTF-8
std::string_view readIdent(ByteReader& r);
SkinColor readColor(ByteReader& r);
int readCharset(ByteReader& r);
FontPitch readPitch(ByteReader& r);
unsigned readFontStyle(ByteReader& r);
std::string_view readBinary(ByteReader& r);
void skipValue(ByteReader& r, int depth = 0);

// Writers: the tag each value gets follows the writer rules of the format.
void writeInteger(ByteWriter& w, std::int32_t v);
void writeBoolean(ByteWriter& w, bool v);
void writeText(ByteWriter& w, std::string_view utf8);
void writeIdent(ByteWriter& w, std::string_view ident);
void writeColor(ByteWriter& w, SkinColor v);
void writeCharset(ByteWriter& w, int charset);
void writeFontStyle(ByteWriter& w, unsigned style);
void writeBinary(ByteWriter& w, std::string_view bytes);

// Text helpers: both give valid UTF-8, with U+FFFD for whatever does not decode.
std::string utf16leToUtf8(std::string_view bytes);
std::string sanitizeUtf8(std::string_view bytes);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace tlv::skinstream
