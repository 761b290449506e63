/*
 * Turns a user's stored weather columns into five forecast days from one of two sources.
 * readWeatherSettings reads the row. fetchWeather checks the city number and lets
 * TOLVANE_WEATHER_SOURCE override the chosen source. It then either downloads the city page, keeps
 * a copy and cuts its 74th line, or looks up the city's coordinates in the province's number and
 * place lists and queries the forecast service. Network, file and parsing errors all end as a
 * WeatherOutcome with ok false and a reason.
 */
#include "monitors/weatherfetch.h"

#include "core/database.h"
#include "core/httpget.h"
#include "monitors/forecastjson.h"
#include "text/listfile.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

namespace tlv {
namespace fs = std::filesystem;

namespace {

// Where the page source's city pages are served; TOLVANE_WEATHER_HOST names a mirror.
constexpr std::string_view kWeatherHost = "tianqi.example.com";
constexpr std::string_view kForecastService = "https://api.open-meteo.com";
// A city page or a five-day reply is a few dozen kilobytes.
constexpr HttpLimits kWeatherLimits{4u << 20, std::chrono::seconds(30)};

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isPlainNumber(std::string_view text) {
    // Up to 16 ASCII digits and nothing else: "12345" passes, while "" and "12a" fail.
    return !text.empty() && text.size() <= 16 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<double> parseNumber(std::string_view text) {
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed: "39.9" gives 39.9, while "39.9 " or "39.9N" give nothing.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

WeatherOutcome failure(std::string reason) {
    WeatherOutcome outcome;
    outcome.reason = std::move(reason);
    return outcome;
}

WeatherOutcome fetchPage(const WeatherSettings& settings, const fs::path& pageCopy, std::stop_token stop) {
    // The copy is written and read back, so what is cut is exactly what was kept.
    std::string page;
    try {
        writeFileAtomically(pageCopy,
                            HttpGet(weatherPageUrl(settings.cityNumber), kWeatherLimits, std::move(stop)));
        page = readFileBytes(pageCopy);
    } catch (const std::exception& e) {
        return failure(e.what());
    }
    // line is a view into page, which stays alive while it is cut; index 73 is the 74th line,
    // hence the message below.
    const auto line = pageLine(page, kWeatherLineIndex);
    if (!line) return failure("网页不足74行");
    WeatherOutcome outcome;
    outcome.ok = true;
    outcome.days = cutWeatherLine(*line);
    return outcome;
}

WeatherOutcome fetchForecast(const WeatherSettings& settings, const fs::path& shared, std::stop_token stop) {
    const auto place = cityCoordinates(shared, settings.province, settings.cityNumber);
    // Without coordinates no request is sent.
    if (!place) return failure("城市列表中没有这个城市的坐标");
    try {
        WeatherOutcome outcome;
        outcome.days =
            parseForecast(HttpGet(forecastBaseUrl() + forecastQuery(place->latitude, place->longitude),
                                  kWeatherLimits, std::move(stop)));
        outcome.ok = true;
        return outcome;
    } catch (const std::exception& e) {
        return failure(e.what());
    }
}

} // namespace

const std::array<std::string_view, 34> kWeatherProvinces{
    "安徽", "澳门", "北京", "福建", "甘肃", "广东", "广西",   "贵州", "南海", "河北", "河南", "黑龙江",
    "湖北", "湖南", "吉林", "江苏", "江西", "辽宁", "内蒙古", "宁夏", "青海", "山东", "山西", "陕西",
    "上海", "四川", "台湾", "天津", "西藏", "香港", "新疆",   "云南", "浙江", "重庆"};

bool isWeatherProvince(std::string_view name) {
    return std::find(kWeatherProvinces.begin(), kWeatherProvinces.end(), name) != kWeatherProvinces.end();
}

WeatherSettings readWeatherSettings(Database& db, int userId) {
    Statement st = db.prepare("SELECT * FROM tableuser WHERE ID = ?");
    st.bind(1, userId);
    WeatherSettings settings;
    // With no row every field stays empty and the source is the forecast service, so fetchWeather
    // then fails on the empty city number.
    if (!st.step()) return settings;
    settings.province = st.text("weaprovince");
    settings.city = st.text("weacity");
    settings.cityNumber = st.text("weacitynum");
    try {
        // Any stored value other than "page" keeps the forecast service.
        if (st.text("weasource") == "page") settings.source = WeatherSource::page;
    } catch (const DatabaseError&) {
        // A store made before the source could be chosen: the forecast service.
    }
    return settings;
}

WeatherSource effectiveSource(WeatherSource chosen) {
    // An unset or unrecognised value leaves the user's choice in place.
    const std::string forced = environment("TOLVANE_WEATHER_SOURCE");
    if (forced == "page") return WeatherSource::page;
    if (forced == "forecast") return WeatherSource::forecast;
    return chosen;
}

std::string weatherPageUrl(std::string_view cityNumber) {
    std::string host = environment("TOLVANE_WEATHER_HOST");
    if (host.empty()) host = kWeatherHost;
    // The number goes into the address unchecked here; fetchWeather checks that it is digits
    // before any request.
    return "http://" + host + "/o/city/" + std::string(cityNumber) + ".htm";
}

std::string forecastBaseUrl() {
    std::string base = environment("TOLVANE_FORECAST_URL");
    if (base.empty()) base = kForecastService;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base;
}

fs::path cityListFile(const fs::path& shared, std::string_view province, std::string_view suffix) {
    // u8path reads the province as UTF-8, so "北京" with suffix "2" gives
    // shared/data/weacity/北京2.dat.
    return shared / "data" / "weacity" / fs::u8path(std::string(province) + std::string(suffix) + ".dat");
}

std::optional<Coordinates> cityCoordinates(const fs::path& shared, std::string_view province,
                                           std::string_view cityNumber) {
    // Only names from the fixed list become file names.
    if (!isWeatherProvince(province)) return std::nullopt;
    try {
        const std::vector<std::string> numbers = readListFile(cityListFile(shared, province, "2"));
        const std::vector<std::string> places = readListFile(cityListFile(shared, province, "3"));
        const auto it = std::find(numbers.begin(), numbers.end(), cityNumber);
        const auto index = static_cast<std::size_t>(it - numbers.begin());
        // The numbers and places files are parallel: the number at position 3 of <province>2.dat
        // has its place at position 3 of <province>3.dat. A number not listed, or a shorter places
        // file, yields nothing.
        if (it == numbers.end() || index >= places.size()) return std::nullopt;
        const std::string& place = places[index];
        const std::size_t comma = place.find(',');
        if (comma == std::string::npos) return std::nullopt;
        const auto lat = parseNumber(std::string_view(place).substr(0, comma));
        const auto lon = parseNumber(std::string_view(place).substr(comma + 1));
        // "39.9,116.4" gives latitude 39.9 and longitude 116.4; values outside ±90 or ±180 are
        // refused.
        if (!lat || !lon || *lat < -90 || *lat > 90 || *lon < -180 || *lon > 180) return std::nullopt;
        return Coordinates{*lat, *lon};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

WeatherOutcome fetchWeather(const WeatherSettings& settings, const fs::path& shared, const fs::path& pageCopy,
                            std::stop_token stop) {
    // The number becomes part of an address: digits only.
    if (!isPlainNumber(settings.cityNumber)) return failure("城市编号无效");
    WeatherOutcome outcome = effectiveSource(settings.source) == WeatherSource::page
                                 ? fetchPage(settings, pageCopy, std::move(stop))
                                 : fetchForecast(settings, shared, std::move(stop));
    // The name comes from the stored settings, on failures as well.
    outcome.cityName = settings.city;
    return outcome;
}

} // namespace tlv
