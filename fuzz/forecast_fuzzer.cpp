// Any bytes as the forecast service's reply: either five days of valid UTF-8 texts or a
// ForecastError, never another exception or a crash.
#include "monitors/forecastjson.h"

#include "utf8_check.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tlv::WeatherDays days;
    try {
        days = tlv::parseForecast(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const tlv::ForecastError&) {
        return 0;
    }
    for (const tlv::twea& day : days) {
        for (const std::string* text : {&day.wind, &day.wea, &day.tem, &day.pic, &day.date})
            if (!fuzzcheck::isUtf8(*text)) std::abort();
        if (day.tem.empty() || day.wind.empty() || day.pic.size() > 2) std::abort();
    }
    return 0;
}
