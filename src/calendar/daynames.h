#pragma once
// One-character weekday names for festival countdowns and the star sign of a date.
#include "text/date.h"

#include <string>

namespace tlv {

// 日 for Sunday, 一 .. 六 for Monday .. Saturday; empty for an impossible date.
std::string WeekName(const Date& date);

// The star sign of the date's month and day, as 巨蟹座; empty for an impossible date.
std::string StarName(const Date& date);
// The star sign of today by the program's clock.
std::string StarNameToday();

} // namespace tlv
