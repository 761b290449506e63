#pragma once
// Gregorian dates to Chinese lunar dates and back, for 31 January 1900 .. 31 December 2100, from the
// year table tools/nongtable computed (src/calendar/nongtable.inc).
#include "text/date.h"

#include <cstdint>
#include <optional>
#include <span>

namespace tlv {

// A packed lunar date is year * 512 + month * 32 + day, plus kNongLeapBit in a leap month.
// 0 means the date lies outside the table (31 Jan 1900, lunar 1900-1-1, .. 31 Dec 2100).
inline constexpr std::int32_t kNongLeapBit = 0x200000;
inline constexpr int kNongFirstYear = 1900;
inline constexpr int kNongLastYear = 2100;
inline constexpr Date kNongFirstDate{1900, 1, 31};
inline constexpr Date kNongLastDate{2100, 12, 31};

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
// The Gregorian date of a lunar date; nothing when the table has no such day or it lies outside the range.
std::optional<Date> NongToDate(int year, int month, bool leap, int day);

// The computed solar terms of 1900..2100, 24 a year from 小寒: minutes since day 0 (30 December 1899),
// China Standard Time. Read through calendar/solarterms.h.
std::span<const std::int32_t> NongTermMinutes();

} // namespace tlv
