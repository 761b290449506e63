#pragma once
// The plain calendar date of the logic layer and the program's one short date text.
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace tlv {

struct Date {
    int year = 0;
    int month = 0; // 1..12
    int day = 0;   // 1..31
    auto operator<=>(const Date&) const = default;
};

bool isLeapYear(int year);
int daysInMonth(int year, int month);
bool isValidDate(const Date& d);

// Day numbers count days since 30 December 1899 (day 0), the serial form date arithmetic uses.
int toDayNumber(const Date& d);
Date fromDayNumber(int dayNumber);

// 0 = Sunday .. 6 = Saturday.
int dayOfWeek(const Date& d);

// The short date text "yyyy-M-d" without leading zeros, e.g. "2008-10-1".
std::string formatShortDate(const Date& d);
// Accepts exactly what formatShortDate writes (leading zeros tolerated); rejects impossible dates.
std::optional<Date> parseShortDate(std::string_view text);

} // namespace tlv
