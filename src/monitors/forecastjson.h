#pragma once
// The forecast service's daily JSON (Open-Meteo's /v1/forecast) turned into the same forecast
// days as the weather page: Chinese weather and wind texts, our picture codes, "34℃～28℃".
#include "monitors/weatherpage.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace tlv {

class ForecastError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The request path and query after the service's base address, for five days at the place.
std::string forecastQuery(double latitude, double longitude);

// The five days of a reply; throws ForecastError when the reply is not a usable forecast.
WeatherDays parseForecast(std::string_view json);

struct WeatherKind {
    const char* text; // 雷阵雨
    const char* pic;  // "04"
};
// The weather text and picture code of a WMO weather code ("未知" and no picture for others).
WeatherKind weatherKind(int wmoCode);
// "东南风微风", "北风4级" of the dominant direction in degrees and the top speed in km/h.
std::string windText(double degrees, double kmh);
// "34℃～28℃", highest first, each rounded.
std::string temperatureText(double highest, double lowest);
// "12月13日(日)" of "2026-12-13"; the text as it is when it is not such a date.
std::string forecastDateText(std::string_view isoDate);

} // namespace tlv
