#pragma once
// One weather fetch as the worker runs it, without any window: the user's city from the store,
// the page or the forecast service, the five days or the reason of the failure.
#include "monitors/weatherpage.h"

#include <array>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

namespace tlv {

class Database;

enum class WeatherSource { forecast, page };

// The provinces of the city dialog, in its order; their names name the city list files.
extern const std::array<std::string_view, 34> kWeatherProvinces;
bool isWeatherProvince(std::string_view name);

struct WeatherSettings {
    std::string province;                           // weaprovince
    std::string city;                               // weacity
    std::string cityNumber;                         // weacitynum
    WeatherSource source = WeatherSource::forecast; // weasource: "page" or the forecast service
};

// The user's weather columns; a missing row gives empty texts.
WeatherSettings readWeatherSettings(Database& db, int userId);
// TOLVANE_WEATHER_SOURCE ("page" or "forecast") overrides the user's choice.
WeatherSource effectiveSource(WeatherSource chosen);

// http://<host>/o/city/<number>.htm; the host is TOLVANE_WEATHER_HOST when set.
std::string weatherPageUrl(std::string_view cityNumber);
// TOLVANE_FORECAST_URL when set, else the service's own address; without a trailing "/".
std::string forecastBaseUrl();

// data/weacity/<province>.dat (names), <province>2.dat (numbers), <province>3.dat ("lat,lon") under
// the folder of shipped files.
std::filesystem::path cityListFile(const std::filesystem::path& shared, std::string_view province,
                                   std::string_view suffix);
struct Coordinates {
    double latitude = 0;
    double longitude = 0;
};
// The place of the city with this number in the province's lists.
std::optional<Coordinates> cityCoordinates(const std::filesystem::path& shared, std::string_view province,
                                           std::string_view cityNumber);

struct WeatherOutcome {
    bool ok = false;
    std::string reason; // why it failed
    WeatherDays days;
    std::string cityName;
};

// Fetches and cuts the forecast; the city lists are read under shared. The page source keeps a copy
// of the page in pageCopy.
WeatherOutcome fetchWeather(const WeatherSettings& settings, const std::filesystem::path& shared,
                            const std::filesystem::path& pageCopy, std::stop_token stop = {});

} // namespace tlv
