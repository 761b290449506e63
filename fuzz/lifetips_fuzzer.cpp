// Any bytes as the life tips file: every tip is UTF-8 without a line end, and there are never more
// tips than line ends plus one.
#include "windows/lifetips.h"

#include "utf8_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto tips = tlv::SplitTipLines(bytes);
    const auto ends = static_cast<std::size_t>(
        std::count_if(bytes.begin(), bytes.end(), [](char c) { return c == '\r' || c == '\n'; }));
    if (tips.size() > ends + 1) std::abort();
    for (const auto& tip : tips)
        if (tip.find_first_of("\r\n") != std::string::npos || !fuzzcheck::isUtf8(tip)) std::abort();
    return 0;
}
