#pragma once
// The 24 solar terms (the Sun's apparent longitude a multiple of 15 degrees) of the years 1900..2100,
// to the minute in China Standard Time, from the table tools/nongtable computed.
#include "text/date.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tlv {

inline constexpr int kSolarTermFirstYear = 1900;
inline constexpr int kSolarTermLastYear = 2100;

struct SolarTerm {
    int index = 0; // 0 小寒 .. 23 冬至, the order within a Gregorian year
    Date date;
    int hour = 0;
    int minute = 0;
    bool operator==(const SolarTerm&) const = default;
};

// 小寒, 大寒, 立春, ... 冬至; empty for an index outside 0..23.
std::string_view SolarTermName(int index);
// The term that falls on the date, if any (no day holds two).
std::optional<SolarTerm> SolarTermOn(const Date& date);
// The year's 24 terms in order; empty outside 1900..2100.
std::vector<SolarTerm> SolarTermsOfYear(int year);
// "清明 05:13" for the term on the date; empty when none falls on it.
std::string SolarTermText(const Date& date);

} // namespace tlv
