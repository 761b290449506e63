#pragma once
// Builds skin streams byte by byte, for files our writer would never make.
#include <cstdint>
#include <string>
#include <string_view>

namespace tlv::test {

class Stream {
public:
    Stream& raw(std::string_view bytes) {
        s_ += bytes;
        return *this;
    }
    Stream& byte(int b) {
        s_ += static_cast<char>(b);
        return *this;
    }
    Stream& u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) byte(static_cast<int>(v >> (8 * i) & 0xFF));
        return *this;
    }
    Stream& str(std::string_view s) { return byte(static_cast<int>(s.size())).raw(s); }
    Stream& int8(int v) { return byte(2).byte(v & 0xFF); }
    Stream& int16(int v) { return byte(3).byte(v & 0xFF).byte(v >> 8 & 0xFF); }
    Stream& int32(std::int32_t v) { return byte(4).u32(static_cast<std::uint32_t>(v)); }
    Stream& ident(std::string_view s) { return byte(7).str(s); }
    Stream& utf8(std::string_view s) { return byte(20).u32(static_cast<std::uint32_t>(s.size())).raw(s); }
    Stream& gbk(std::string_view s) { return byte(6).str(s); }
    Stream& prop(std::string_view name) { return str(name); }
    Stream& end() { return byte(0); }
    // A nested record's head; properties and end() follow.
    Stream& object(std::string_view cls) { return str(cls).byte(0); }
    // A nested record with its four place values.
    Stream& placed(std::string_view cls, int l = 0, int t = 0, int w = 10, int h = 10) {
        return object(cls).prop("Left").int8(l).prop("Top").int8(t).prop("Width").int8(w).prop("Height").int8(
            h);
    }
    // "TPF0", root class and name, and the "qs" property name; the sequence follows.
    static Stream root(std::string_view cls) {
        return std::move(Stream().raw("TPF0").str(cls).byte(0).str("qs"));
    }

    const std::string& bytes() const { return s_; }
    operator std::string_view() const { return s_; }

private:
    std::string s_;
};

} // namespace tlv::test
