#pragma once
// Gregorian dates to Chinese lunar dates for the lunar years 1990..2050, from one fixed table.
#include "text/date.h"

#include <cstdint>

namespace tlv {

// A packed lunar date is year * 512 + month * 32 + day, plus kNongLeapBit in a leap month.
// 0 means the date lies outside the table (27 Jan 1990 .. 10 Feb 2051).
inline constexpr std::int32_t kNongLeapBit = 0x200000;
inline constexpr int kNongFirstYear = 1990;
inline constexpr int kNongLastYear = 2050;

std::int32_t NongDate(const Date& date);

constexpr bool NongIsLeap(std::int32_t packed) {
    return (packed & kNongLeapBit) != 0;
}
constexpr int NongYear(std::int32_t packed) {
    return (packed >> 9) & 0xFFF;
}
constexpr int NongMonth(std::int32_t packed) {
    return (packed >> 5) & 0xF;
}
constexpr int NongDay(std::int32_t packed) {
    return packed & 0x1F;
}

// Length of a lunar month, 29 or 30; with `leap`, of the leap month that follows it.
// 0 when the table has no such month.
int NongMonthDays(int year, int month, bool leap);
// The ordinary month the year's leap month follows; 0 when there is none.
int NongLeapMonth(int year);

} // namespace tlv
