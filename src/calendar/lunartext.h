#pragma once
// The lunar date texts the windows show and the numeric form lunar festival keys are built from.
#include "text/date.h"

#include <string>
#include <string_view>

namespace tlv {

enum class NumeralKind { Year = 1, Month = 2, Day = 3 };

// 1990 -> 一九九零 (0 -> empty); month 11 -> 十一; day 3 -> 初三, 23 -> 二十三.
// Values a lunar date never has (negative, or above 99 for months and days) give the empty text.
std::string NongNumeral(int value, NumeralKind kind);

inline constexpr std::string_view kNongOutOfRangeText = "输入越界";
inline constexpr std::string_view kNongOutOfRangeDayText = "越界";

// The full text without the year: 冬月十一, 二月(闰)初一, 腊月廿九; kNongOutOfRangeText outside the table.
std::string NongText(const Date& date);
// A calendar cell's text: the day part (初八, 二十, 廿一), the month part on the first day (冬月);
// kNongOutOfRangeDayText outside the table.
std::string NongDayText(const Date& date);
// Month, point, day as 8.15; only the month and the point in a leap month; empty outside the table.
std::string NongNumText(const Date& date);

} // namespace tlv
