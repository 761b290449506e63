/*
 * Turns a date into a one-character weekday name or a star-sign name with 座 appended, both looked
 * up in fixed tables. An invalid date gives an empty string, and StarNameToday applies StarName to
 * the clock's current date.
 */
#include "calendar/daynames.h"

#include "core/clock.h"

#include <array>
#include <string_view>

namespace tlv {

namespace {

constexpr std::array<std::string_view, 7> kWeekNames = {"日", "一", "二", "三", "四", "五", "六"};

struct StarSign {
    int month; // first day of the sign
    int day;
    std::string_view name;
};

// In calendar order; days before 20 January belong to 魔蝎, which starts on 22 December.
constexpr std::array<StarSign, 12> kStarSigns = {{
    {1, 20, "水瓶"},
    {2, 19, "双鱼"},
    {3, 21, "牧羊"},
    {4, 21, "金牛"},
    {5, 21, "双子"},
    {6, 22, "巨蟹"},
    {7, 23, "狮子"},
    {8, 23, "处女"},
    {9, 23, "天秤"},
    {10, 23, "天蝎"},
    {11, 22, "射手"},
    {12, 22, "魔蝎"},
}};

} // namespace

std::string WeekName(const Date& date) {
    if (!isValidDate(date)) return {};
    return std::string(kWeekNames[static_cast<std::size_t>(dayOfWeek(date))]);
}

std::string StarName(const Date& date) {
    if (!isValidDate(date)) return {};
    // Starts at the last sign so that early-January dates keep it. The loop then keeps the latest
    // sign whose start is not after the date: 22 June stops before 狮子 and keeps 巨蟹.
    std::string_view name = kStarSigns.back().name;
    for (const auto& sign : kStarSigns) {
        if (date.month < sign.month || (date.month == sign.month && date.day < sign.day)) break;
        name = sign.name;
    }
    return std::string(name) + "座";
}

std::string StarNameToday() {
    return StarName(clock().today());
}

} // namespace tlv
