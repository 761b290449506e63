#pragma once
// GBK (code page 936) is the byte form of list files, skin texts, the weather page and the
// version record. Everything inside the program is UTF-8; these two functions convert at the edges.
#include <string>
#include <string_view>

namespace tlv {

// Bytes that do not decode become U+FFFD; never throws on bad input.
std::string gbkToUtf8(std::string_view gbk);

// Characters GBK cannot hold become '?'; malformed UTF-8 is treated the same way.
std::string utf8ToGbk(std::string_view utf8);

// Cuts a GBK byte string to at most maxBytes without splitting a double-byte character.
std::string truncateGbk(std::string_view gbk, std::size_t maxBytes);

} // namespace tlv
