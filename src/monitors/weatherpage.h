#pragma once
// The forecast records and the weather page: line 74 of the city page holds the five days, cut
// out byte by byte between fixed markers of its GBK text. Any page is cut without error; a page of
// another layout only gives wrong or empty texts.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

// One forecast day (UTF-8 texts).
struct twea {
    std::string wind; // 东南风微风
    std::string wea;  // 雷阵雨转多云
    std::string tem;  // 34℃～28℃
    std::string pic;  // picture code, two characters
    std::string date; // 6月26日(二)
    bool operator==(const twea&) const = default;
};
using WeatherDays = std::array<twea, 5>;

// The texts the weather window shows before the first forecast.
WeatherDays sampleWeatherDays();

// The line of the page with this 0-based index (lines end at CR, LF or CR LF); nothing when the
// page is shorter.
std::optional<std::string_view> pageLine(std::string_view page, int index);
inline constexpr int kWeatherLineIndex = 73;

// The five days cut out of the line, each field still in GBK bytes.
WeatherDays cutWeatherLineGbk(std::string_view gbkLine);
// The same with every field converted to UTF-8.
WeatherDays cutWeatherLine(std::string_view gbkLine);

} // namespace tlv
