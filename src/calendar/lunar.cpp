/*
 * Converts Gregorian dates to packed lunar dates and back, using one bit word per lunar year.
 * shapeOf unpacks a word into its month lengths and leap month, and yearDays sums them.
 * kYearStarts adds up those sums at compile time to get the day number of every lunar new year.
 * NongDate finds the year by binary search over kYearStarts, then walks its months. NongToDate
 * walks the same months forward from the year's start. Both rely on one month order: each ordinary
 * month, then the leap month when that month is its number.
 */
#include "calendar/lunar.h"

#include <algorithm>
#include <array>

namespace tlv {

namespace {

#include "calendar/nongtable.inc"

static_assert(kNongTableWords.size() == kNongLastYear - kNongFirstYear + 1);

// Bit 16 of a year word; bits 0..11 hold the twelve ordinary month lengths and bits 12..15 the
// number of the leap month.
constexpr std::uint32_t kLongLeapBit = 0x10000;

struct YearShape {
    std::uint32_t word;
    int leapMonth; // 0 for none
    int leapLong;  // 1 when the leap month has 30 days
};

constexpr YearShape shapeOf(std::uint32_t word) {
    return {word, static_cast<int>((word >> 12) & 0xF), (word & kLongLeapBit) ? 1 : 0};
}

constexpr int ordinaryDays(const YearShape& y, int month) {
    // Bit month-1 set means a 30-day month, clear means 29.
    return 29 + static_cast<int>((y.word >> (month - 1)) & 1);
}

constexpr int leapDays(const YearShape& y) {
    return 29 + y.leapLong;
}

constexpr int yearDays(const YearShape& y) {
    int days = y.leapMonth ? leapDays(y) : 0;
    for (int m = 1; m <= 12; ++m) days += ordinaryDays(y, m);
    return days;
}

// Day number of each lunar new year; the last entry is the day after the table.
constexpr auto kYearStarts = [] {
    std::array<int, kNongTableWords.size() + 1> starts{};
    starts[0] = kNongTableFirstDay;
    // Each start is the previous start plus that year's length, so the array ascends, which the
    // upper_bound in NongDate needs.
    for (std::size_t i = 0; i < kNongTableWords.size(); ++i)
        starts[i + 1] = starts[i] + yearDays(shapeOf(kNongTableWords[i]));
    return starts;
}();
static_assert(kYearStarts.front() == 32, "lunar 1900 starts on 31 January 1900");

constexpr std::int32_t pack(int year, int month, int day, bool leap) {
    // The day takes 5 bits (at most 30), the month 4 bits from shift 5, and the year starts at
    // shift 9, below the leap flag; 2024-8-15 packs to 1036288 + 256 + 15 = 1036559.
    return year * 512 + month * 32 + day + (leap ? kNongLeapBit : 0);
}

std::optional<YearShape> shapeOfYear(int year) {
    if (year < kNongFirstYear || year > kNongLastYear) return std::nullopt;
    return shapeOf(kNongTableWords[static_cast<std::size_t>(year - kNongFirstYear)]);
}

} // namespace

std::int32_t NongDate(const Date& date) {
    // Rejecting days before kNongFirstDate keeps the day number at or above kYearStarts[0], so the
    // index below never falls under zero.
    if (!isValidDate(date) || date < kNongFirstDate || kNongLastDate < date) return 0;
    int offset = toDayNumber(date);
    // The year whose start is the last one not after the day.
    auto next = std::upper_bound(kYearStarts.begin(), kYearStarts.end(), offset);
    auto index = static_cast<std::size_t>(next - kYearStarts.begin() - 1);
    // The offset becomes the zero-based day within the lunar year; 8 days past the start gives
    // month 1, day 9.
    offset -= kYearStarts[index];
    const int year = kNongFirstYear + static_cast<int>(index);
    const YearShape shape = shapeOf(kNongTableWords[index]);
    for (int m = 1; m <= 12; ++m) {
        int days = ordinaryDays(shape, m);
        if (offset < days) return pack(year, m, offset + 1, false);
        offset -= days;
        // The leap month is tried only after the ordinary month of the same number, in the order
        // the year's days run.
        if (m == shape.leapMonth) {
            days = leapDays(shape);
            if (offset < days) return pack(year, m, offset + 1, true);
            offset -= days;
        }
    }
    return 0; // unreachable: kYearStarts sums the same lengths
}

int NongMonthDays(int year, int month, bool leap) {
    const std::optional<YearShape> shape = shapeOfYear(year);
    if (!shape || month < 1 || month > 12) return 0;
    if (!leap) return ordinaryDays(*shape, month);
    // leapMonth is 0 in a year without one, so no month 1..12 matches and a leap request gives 0.
    return month == shape->leapMonth ? leapDays(*shape) : 0;
}

int NongLeapMonth(int year) {
    const std::optional<YearShape> shape = shapeOfYear(year);
    return shape ? shape->leapMonth : 0;
}

std::optional<Date> NongToDate(int year, int month, bool leap, int day) {
    const int length = NongMonthDays(year, month, leap);
    if (length == 0 || day < 1 || day > length) return std::nullopt;
    // NongMonthDays returned nonzero, so the year lies in the table and the optional holds a
    // value.
    const YearShape shape = *shapeOfYear(year);
    int dayNumber = kYearStarts[static_cast<std::size_t>(year - kNongFirstYear)];
    for (int m = 1; m < month; ++m) {
        dayNumber += ordinaryDays(shape, m);
        // A leap month that follows an earlier month also lies before the wanted month, so its
        // days count too.
        if (m == shape.leapMonth) dayNumber += leapDays(shape);
    }
    // A leap month comes right after the ordinary month of its number, so that month's days are
    // skipped first.
    if (leap) dayNumber += ordinaryDays(shape, month);
    const Date date = fromDayNumber(dayNumber + day - 1);
    // Days after kNongLastDate are refused, the same upper bound NongDate applies.
    if (kNongLastDate < date) return std::nullopt;
    return date;
}

} // namespace tlv

namespace tlv {

std::span<const std::int32_t> NongTermMinutes() {
    return kNongTermMinutes;
}

} // namespace tlv
