#include "calendar/lunar.h"

#include <algorithm>
#include <array>

namespace tlv {

namespace {

constexpr int kFirstDayNumber = 32900; // 27 Jan 1990, lunar 1990-1-1

// Asks for a 30-day leap month after the month in bits 12..15, as the nibbles 13..15 do for 5..7.
constexpr std::uint32_t kLongLeapBit = 0x10000;

// One word per lunar year from 1990. Bits 0..11: ordinary month m has 30 days when bit m - 1 is set,
// else 29. Bits 12..15, N: 0 no leap month; 1..12 a 29-day leap month after month N; 13..15 a 30-day leap
// month after month N & 7, whose ordinary month is one day shorter than its bit says (kLongLeapBit too).
// 2022, 2032 and 2050 follow the official calendar; the old table had 0x0AD5, 0x0B56 and 0x36D6 there,
// with the same number of days in each year.
constexpr std::array<std::uint32_t, kNongLastYear - kNongFirstYear + 1> kYearWords = {
    0x5F52,  0x0E92, 0x0D26, 0x352E, 0x0A57, 0x8AD6, 0x035A, 0x06D5, 0x5B69, 0x0749, // 1990
    0x0693,  0x4A9B, 0x052B, 0x0A5B, 0x2AAE, 0x056A, 0x7DD5, 0x0BA4, 0x0B49, 0x5D53, // 2000
    0x0A95,  0x052D, 0x455D, 0x0AB5, 0x9BAA, 0x05D2, 0x0DA5, 0xEEAA, 0x0D4A, 0x0C95, // 2010
    0x4A9E,  0x0556, 0x0AB5, 0x2ADA, 0x06D2, 0x6765, 0x0725, 0x064B, 0x5657, 0x0CAB, // 2020
    0x055A,  0x356E, 0x0B69, 0xBF52, 0x0B52, 0x0B25, 0xED2B, 0x0A4B, 0x04AB, 0x52BB, // 2030
    0x05AD,  0x0B6A, 0x2DAA, 0x0D92, 0x7EA5, 0x0D25, 0x0A55, 0xDA5D, 0x04B6, 0x05B5, // 2040
    0x136D6,                                                                         // 2050
};

struct YearShape {
    std::uint32_t word;
    int leapMonth; // 0 for none
    int leapLong;  // 1 when the leap month has 30 days
};

constexpr YearShape shapeOf(std::uint32_t word) {
    int n = static_cast<int>((word >> 12) & 0xF);
    if (n > 12) return {word, n & 7, 1};
    return {word, n, (word & kLongLeapBit) ? 1 : 0};
}

constexpr int ordinaryDays(const YearShape& y, int month) {
    int days = 29 + static_cast<int>((y.word >> (month - 1)) & 1);
    return month == y.leapMonth ? days - y.leapLong : days;
}

constexpr int leapDays(const YearShape& y) {
    return 29 + y.leapLong;
}

constexpr int yearDays(const YearShape& y) {
    int days = y.leapMonth ? leapDays(y) : 0;
    for (int m = 1; m <= 12; ++m) days += ordinaryDays(y, m);
    return days;
}

// Offset of each lunar new year from 27 Jan 1990; the last entry is the end of the table.
constexpr auto kYearStarts = [] {
    std::array<int, kYearWords.size() + 1> starts{};
    for (std::size_t i = 0; i < kYearWords.size(); ++i)
        starts[i + 1] = starts[i] + yearDays(shapeOf(kYearWords[i]));
    return starts;
}();
static_assert(kYearStarts.back() == 22295, "the table covers 27 Jan 1990 .. 10 Feb 2051");

constexpr std::int32_t pack(int year, int month, int day, bool leap) {
    return year * 512 + month * 32 + day + (leap ? kNongLeapBit : 0);
}

} // namespace

std::int32_t NongDate(const Date& date) {
    if (!isValidDate(date)) return 0;
    int offset = toDayNumber(date) - kFirstDayNumber;
    if (offset < 0 || offset >= kYearStarts.back()) return 0;
    // The year whose start is the last one not after the offset.
    auto next = std::upper_bound(kYearStarts.begin(), kYearStarts.end(), offset);
    auto index = static_cast<std::size_t>(next - kYearStarts.begin() - 1);
    offset -= kYearStarts[index];
    const int year = kNongFirstYear + static_cast<int>(index);
    const YearShape shape = shapeOf(kYearWords[index]);
    for (int m = 1; m <= 12; ++m) {
        int days = ordinaryDays(shape, m);
        if (offset < days) return pack(year, m, offset + 1, false);
        offset -= days;
        if (m == shape.leapMonth) {
            days = leapDays(shape);
            if (offset < days) return pack(year, m, offset + 1, true);
            offset -= days;
        }
    }
    return 0; // unreachable: kYearStarts sums the same lengths
}

int NongMonthDays(int year, int month, bool leap) {
    if (year < kNongFirstYear || year > kNongLastYear || month < 1 || month > 12) return 0;
    const YearShape shape = shapeOf(kYearWords[static_cast<std::size_t>(year - kNongFirstYear)]);
    if (!leap) return ordinaryDays(shape, month);
    return month == shape.leapMonth ? leapDays(shape) : 0;
}

int NongLeapMonth(int year) {
    if (year < kNongFirstYear || year > kNongLastYear) return 0;
    return shapeOf(kYearWords[static_cast<std::size_t>(year - kNongFirstYear)]).leapMonth;
}

} // namespace tlv
