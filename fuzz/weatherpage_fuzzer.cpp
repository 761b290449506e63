// Any bytes as a weather page: the page's line 74 and the whole input as that line are cut. Every
// field must come out of the line itself (the date also gets its brackets), and the UTF-8 texts
// must be valid UTF-8 whatever half characters the cut left.
#include "monitors/weatherpage.h"

#include "utf8_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using fuzzcheck::isUtf8;

void check(std::string_view line) {
    for (const tlv::twea& day : tlv::cutWeatherLineGbk(line)) {
        for (const std::string* field : {&day.wind, &day.wea, &day.tem, &day.pic})
            if (line.find(*field) == std::string_view::npos) std::abort();
        if (day.pic.size() > 2 || day.date.size() > line.size() + 2) std::abort();
    }
    for (const tlv::twea& day : tlv::cutWeatherLine(line))
        for (const std::string* text : {&day.wind, &day.wea, &day.tem, &day.pic, &day.date})
            if (!isUtf8(*text)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    check(page);
    if (const auto line = tlv::pageLine(page, tlv::kWeatherLineIndex)) {
        if (line->find_first_of("\r\n") != std::string_view::npos) std::abort();
        if (line->data() < page.data() || line->data() + line->size() > page.data() + page.size())
            std::abort();
        check(*line);
    }
    return 0;
}
