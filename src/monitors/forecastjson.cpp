/*
 * Builds the query for a five-day forecast and turns the service's JSON reply into the weather
 * page's day texts. parseForecast first bounds the reply's size and nesting, then parses it
 * without exceptions and turns a service error into ForecastError. It then reads the daily lists
 * by current or older field names and fills each day through the helpers below, reporting a bad
 * reply as ForecastError.
 */
#include "monitors/forecastjson.h"

#include "text/date.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>

namespace tlv {

namespace {

using nlohmann::json;

// weatherKind searches this table in order; a code absent from it gives 未知 with no picture.
struct CodeKind {
    int code;
    WeatherKind kind;
};
// WMO codes of the service and the picture codes of our weather pictures (00 晴 … 19 冻雨).
constexpr CodeKind kKinds[] = {
    {0, {"晴", "00"}},
    {1, {"晴间多云", "01"}},
    {2, {"多云", "01"}},
    {3, {"阴", "02"}},
    {45, {"雾", "18"}},
    {48, {"雾", "18"}},
    {51, {"小雨", "07"}},
    {53, {"小雨", "07"}},
    {55, {"中雨", "08"}},
    {56, {"冻雨", "19"}},
    {57, {"冻雨", "19"}},
    {61, {"小雨", "07"}},
    {63, {"中雨", "08"}},
    {65, {"大雨", "09"}},
    {66, {"冻雨", "19"}},
    {67, {"冻雨", "19"}},
    {71, {"小雪", "14"}},
    {73, {"中雪", "15"}},
    {75, {"大雪", "16"}},
    {77, {"小雪", "14"}},
    {80, {"阵雨", "03"}},
    {81, {"阵雨", "03"}},
    {82, {"暴雨", "10"}},
    {85, {"阵雪", "13"}},
    {86, {"阵雪", "13"}},
    {95, {"雷阵雨", "04"}},
    {96, {"雷阵雨伴有冰雹", "05"}},
    {99, {"雷阵雨伴有冰雹", "05"}},
};

// Eight compass points clockwise from north, 45 degrees each.
constexpr const char* kDirections[] = {"北风", "东北风", "东风", "东南风",
                                       "南风", "西南风", "西风", "西北风"};
// Lowest speed in km/h of Beaufort forces 3 to 12; below force 3 the wind is "微风".
constexpr double kForceFrom[] = {12, 20, 29, 39, 50, 62, 75, 89, 103, 118};

// Prefers the current name and falls back to the older one; when both are missing, it throws
// ForecastError naming the current one.
const json& member(const json& daily, const char* name, const char* oldName) {
    if (daily.contains(name)) return daily.at(name);
    if (daily.contains(oldName)) return daily.at(oldName);
    throw ForecastError(std::string("预报中没有 ") + name);
}

// An index past the list's end throws json's out_of_range, which parseForecast reports as too few
// days; a null or text value throws ForecastError here.
double number(const json& list, std::size_t i) {
    const json& v = list.at(i);
    if (!v.is_number()) throw ForecastError("预报中的数值无效");
    return v.get<double>();
}

// A real reply is about 1 KiB and three levels deep (reply, daily, lists). Anything far beyond is
// refused before a document is built: nested lists cost far more memory than their text.
constexpr std::size_t kMaxReplyBytes = 64 * 1024;
constexpr int kMaxDepth = 8;

// One pass over the text, outside strings counting how deep the brackets go.
void checkReplyShape(std::string_view text) {
    if (text.size() > kMaxReplyBytes) throw ForecastError("预报回复太大");
    int depth = 0;
    bool inString = false, escaped = false;
    // A backslash inside a string skips the next character, so an escaped quote does not end the
    // string and brackets inside strings never count.
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth) throw ForecastError("预报回复嵌套太深");
        } else if (c == ']' || c == '}') {
            // Closing brackets lower the depth, so only nesting counts: many sibling lists at one
            // level pass.
            --depth;
        }
    }
}

} // namespace

// Coordinates go in with four decimals; forecast_days=5 asks for the five days parseForecast
// fills.
std::string forecastQuery(double latitude, double longitude) {
    char query[320];
    std::snprintf(
        query, sizeof query,
        "/v1/forecast?latitude=%.4f&longitude=%.4f&daily=weather_code,temperature_2m_max,"
        "temperature_2m_min,wind_speed_10m_max,wind_direction_10m_dominant&timezone=auto&forecast_days=5",
        latitude, longitude);
    return query;
}

WeatherKind weatherKind(int wmoCode) {
    for (const CodeKind& k : kKinds)
        if (k.code == wmoCode) return k.kind;
    return {"未知", ""};
}

std::string windText(double degrees, double kmh) {
    if (!std::isfinite(degrees)) degrees = 0;
    if (!std::isfinite(kmh)) kmh = 0;
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360.0;
    // Adding half a sector centres each point on its direction: 350° gives floor(372.5/45) = 8,
    // which wraps to 0, north; 100° gives 2, east.
    const int sector = static_cast<int>(std::floor((d + 22.5) / 45.0)) % 8;
    // Force starts at 2 and rises once per threshold reached: 25 km/h passes 12 and 20 for force
    // 4; under 12 km/h it stays 2, shown as 微风.
    int force = 2;
    for (double from : kForceFrom)
        if (kmh >= from) ++force;
    return std::string(kDirections[sector]) +
           (force <= 2 ? std::string("微风") : std::to_string(force) + "级");
}

std::string temperatureText(double highest, double lowest) {
    auto text = [](double t) {
        if (!std::isfinite(t)) return std::string("?");
        // Clamping before lround keeps every finite value in range of the result; 33.5 rounds away
        // from zero to 34.
        return std::to_string(static_cast<long long>(std::lround(std::clamp(t, -200.0, 200.0))));
    };
    return text(highest) + "℃～" + text(lowest) + "℃";
}

std::string forecastDateText(std::string_view isoDate) {
    int y = 0, m = 0, d = 0;
    const std::string text(isoDate);
    // The text must scan as year, month and day and form a valid date; otherwise it comes back
    // unchanged.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2d", &y, &m, &d) != 3 || !isValidDate({y, m, d})) return text;
    static constexpr const char* kWeekdays[] = {"日", "一", "二", "三", "四", "五", "六"};
    return std::to_string(m) + "月" + std::to_string(d) + "日(" + kWeekdays[dayOfWeek({y, m, d})] + ")";
}

WeatherDays parseForecast(std::string_view text) {
    checkReplyShape(text);
    // With exceptions turned off, bad JSON yields a discarded value instead of throwing.
    const json reply = json::parse(text.begin(), text.end(), nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) throw ForecastError("预报不是有效的 JSON");
    // The service's own error reply; its fields are read only when they have the expected types.
    if (const auto error = reply.find("error"); error != reply.end() && *error == true) {
        const auto reason = reply.find("reason");
        throw ForecastError("预报服务: " + (reason != reply.end() && reason->is_string()
                                                ? reason->get<std::string>()
                                                : "错误"));
    }
    if (!reply.contains("daily") || !reply.at("daily").is_object()) throw ForecastError("预报中没有逐日数据");
    const json& daily = reply.at("daily");
    try {
        const json& time = member(daily, "time", "time");
        const json& code = member(daily, "weather_code", "weathercode");
        const json& high = member(daily, "temperature_2m_max", "temperature_2m_max");
        const json& low = member(daily, "temperature_2m_min", "temperature_2m_min");
        const json& speed = member(daily, "wind_speed_10m_max", "windspeed_10m_max");
        const json& direction = member(daily, "wind_direction_10m_dominant", "winddirection_10m_dominant");
        WeatherDays days;
        for (std::size_t i = 0; i < days.size(); ++i) {
            twea& day = days[i];
            if (!time.at(i).is_string()) throw ForecastError("预报中的日期无效");
            day.date = forecastDateText(time.at(i).get<std::string>());
            const double c = number(code, i);
            // The size check before the cast sends huge or NaN codes to -1, which gives 未知; 3.7
            // becomes code 3.
            const WeatherKind kind = weatherKind(std::abs(c) < 1000 ? static_cast<int>(c) : -1);
            day.wea = kind.text;
            day.pic = kind.pic;
            day.tem = temperatureText(number(high, i), number(low, i));
            day.wind = windText(number(direction, i), number(speed, i));
        }
        return days;
    } catch (const json::exception&) {
        throw ForecastError("预报中不足五天");
    }
}

} // namespace tlv
