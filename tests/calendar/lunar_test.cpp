/*
 * Checks the lunar calendar functions against published dates. NongDate turns a Gregorian Date
 * into a packed int (year*512 + month*32 + day, plus 0x200000 for a leap month), or into 0 when
 * the date is impossible or outside 1900-01-31..2100-12-31; NongYear, NongMonth, NongDay and
 * NongIsLeap read the fields back. NongLeapMonth and NongMonthDays describe the shape of a lunar
 * year, and NongToDate goes back to a Gregorian date. toDayNumber and fromDayNumber let the
 * heaviest tests rebuild each new year from month lengths and walk every day of the range, so one
 * wrong month length shows up as a drift from that day on.
 */
#include "calendar/lunar.h"

#include <gtest/gtest.h>

#include <array>

using namespace tlv;

namespace {

// Builds the expected packed value with the same layout NongDate is checked for: day in the low
// five bits, month from bit 5, year from bit 9, and 0x200000 as the leap flag. For example
// packed(1990, 1, 1) is 1018880 + 32 + 1 = 1018913, the number nongcal prints for 1990-01-27.
constexpr std::int32_t packed(int year, int month, int day, bool leap = false) {
    return year * 512 + month * 32 + day + (leap ? 0x200000 : 0);
}

// The first day of the lunar month that follows the month of `packed`.
std::int32_t nextMonthStart(std::int32_t packed) {
    const int year = NongYear(packed), month = NongMonth(packed);
    // The parameter named packed hides the helper, so these calls need ::packed to reach it. The
    // ordinary month that carries the year's leap month is followed by its leap twin of the same
    // number: ordinary 2017-6 leads to leap 2017-6, while leap 2017-6 falls through to 2017-7.
    if (!NongIsLeap(packed) && NongLeapMonth(year) == month) return ::packed(year, month, 1, true);
    if (month < 12) return ::packed(year, month + 1, 1);
    // After month 12 the next month is 1 of the following lunar year.
    return ::packed(year + 1, 1, 1);
}

} // namespace

TEST(NongDate, PacksYearMonthDayAndTheLeapBit) {
    EXPECT_EQ(NongDate({1990, 1, 27}), 1990 * 512 + 32 + 1);
    // The leap bit sits on top of the other fields: 0x200000 + 2023*512 + 2*32 + 1 is the first
    // day of 2023's leap second month.
    EXPECT_EQ(NongDate({2023, 3, 22}), 0x200000 + 2023 * 512 + 2 * 32 + 1);
    EXPECT_TRUE(NongIsLeap(NongDate({2023, 3, 22})));
    EXPECT_FALSE(NongIsLeap(NongDate({2023, 4, 20})));
    // 2051-02-10 still belongs to lunar year 2050, so NongYear gives the lunar year, not the
    // Gregorian one.
    const std::int32_t p = NongDate({2051, 2, 10});
    EXPECT_EQ(NongYear(p), 2050);
    EXPECT_EQ(NongMonth(p), 12);
    EXPECT_EQ(NongDay(p), 29);
    EXPECT_EQ(NongDate({1900, 1, 31}), 1900 * 512 + 32 + 1);
    EXPECT_EQ(NongYear(NongDate({2100, 12, 31})), 2100);
}

TEST(NongDate, KnownDays) {
    struct Case {
        Date date;
        std::int32_t want;
    };
    // A want of 0 means NongDate rejects the date, because it lies before 1900-01-31, after
    // 2100-12-31, or is not a real Gregorian day.
    const Case cases[] = {
        // Both ends of the table, and the ends of the old one.
        {{1900, 1, 30}, 0},
        {{1900, 1, 31}, packed(1900, 1, 1)},
        {{2100, 12, 31}, packed(2100, 12, 1)},
        {{2101, 1, 1}, 0},
        {{1800, 1, 1}, 0},
        {{2200, 6, 1}, 0},
        {{1990, 1, 26}, packed(1989, 12, 30)},
        {{1990, 1, 27}, packed(1990, 1, 1)},
        {{2051, 2, 10}, packed(2050, 12, 29)},
        {{2051, 2, 11}, packed(2051, 1, 1)},
        // Leap months of the official calendar outside the old table.
        {{1900, 9, 24}, packed(1900, 8, 1, true)},
        {{1984, 11, 23}, packed(1984, 10, 1, true)},
        {{2099, 3, 22}, packed(2099, 2, 1, true)},
        // A birthday of 1948: the Mid-Autumn day and the 1948 new year's eve.
        {{1948, 9, 17}, packed(1948, 8, 15)},
        {{1948, 2, 9}, packed(1947, 12, 30)},
        // Leap second month of 2023 (29 days).
        {{2023, 3, 21}, packed(2023, 2, 30)},
        {{2023, 3, 22}, packed(2023, 2, 1, true)},
        {{2023, 4, 19}, packed(2023, 2, 29, true)},
        {{2023, 4, 20}, packed(2023, 3, 1)},
        // Long leap sixth month of 2017 after a 29-day ordinary sixth month.
        {{2017, 6, 24}, packed(2017, 6, 1)},
        {{2017, 7, 22}, packed(2017, 6, 29)},
        {{2017, 7, 23}, packed(2017, 6, 1, true)},
        {{2017, 8, 21}, packed(2017, 6, 30, true)},
        {{2017, 8, 22}, packed(2017, 7, 1)},
        // Leap eleventh month of 2033.
        {{2033, 12, 21}, packed(2033, 11, 30)},
        {{2033, 12, 22}, packed(2033, 11, 1, true)},
        // The official calendar where the old table strayed: 2022, 2032, 2050.
        {{2022, 7, 28}, packed(2022, 6, 30)},
        {{2022, 7, 29}, packed(2022, 7, 1)},
        {{2022, 8, 4}, packed(2022, 7, 7)},
        {{2022, 8, 26}, packed(2022, 7, 29)},
        {{2022, 8, 27}, packed(2022, 8, 1)},
        {{2032, 3, 11}, packed(2032, 1, 30)},
        {{2032, 3, 12}, packed(2032, 2, 1)},
        {{2032, 5, 9}, packed(2032, 4, 1)},
        {{2032, 7, 7}, packed(2032, 6, 1)},
        {{2050, 4, 20}, packed(2050, 3, 29)},
        {{2050, 4, 21}, packed(2050, 3, 1, true)},
        {{2050, 5, 20}, packed(2050, 3, 30, true)},
        {{2050, 5, 21}, packed(2050, 4, 1)},
        // Dates that cannot exist.
        {{2023, 2, 29}, 0},
        {{2023, 13, 1}, 0},
        {{2023, 0, 0}, 0},
        {{2147483647, 1, 1}, 0},
    };
    for (const auto& c : cases) {
        // The streamed date names the failing case, since the packed numbers are hard to read on
        // their own.
        EXPECT_EQ(NongDate(c.date), c.want) << c.date.year << '-' << c.date.month << '-' << c.date.day;
    }
}

TEST(NongDate, LunarNewYearsOutsideTheOldTable) {
    // Spring Festival dates of the official calendar.
    const Date newYears[] = {
        {1900, 1, 31}, {1901, 2, 19}, {1912, 2, 18}, {1921, 2, 8},  {1930, 1, 30}, {1937, 2, 11},
        {1948, 2, 10}, {1949, 1, 29}, {1950, 2, 17}, {1960, 1, 28}, {1966, 1, 21}, {1970, 2, 6},
        {1976, 1, 31}, {1980, 2, 16}, {1984, 2, 2},  {1985, 2, 20}, {1989, 2, 6},  {2051, 2, 11},
        {2060, 2, 2},  {2070, 2, 11}, {2080, 1, 22}, {2090, 1, 30}, {2099, 1, 21}, {2100, 2, 9},
    };
    for (const Date& d : newYears) EXPECT_EQ(NongDate(d), packed(d.year, 1, 1)) << d.year;
}

TEST(NongLeapMonth, PublishedLeapMonthsAcrossTheRange) {
    struct Case {
        int year, leapMonth;
    };
    const Case cases[] = {
        {1900, 8}, {1903, 5}, {1911, 6}, {1919, 7},  {1925, 4}, {1938, 7}, {1947, 2},  {1948, 0},
        {1957, 8}, {1966, 3}, {1976, 8}, {1984, 10}, {1987, 6}, {1989, 0}, {2033, 11}, {2052, 8},
        {2061, 3}, {2071, 8}, {2082, 7}, {2090, 8},  {2096, 4}, {2099, 2}, {2100, 0},
    };
    // A leapMonth of 0 stands for a year without a leap month.
    for (const auto& c : cases) EXPECT_EQ(NongLeapMonth(c.year), c.leapMonth) << c.year;
}

// The table tools/nongtable computed must keep every month of the hand-mended table of 1990..2050 (whose
// 30-day leap months after months 5..7 were marked by the nibbles 13..15, and 2050's by bit 16).
TEST(NongMonthDays, ComputedTableKeepsTheMendedTableOf1990To2050) {
    // Word i describes lunar year 1990 + i. Bit m-1 set makes ordinary month m 30 days long
    // instead of 29, and bits 12..15 hold the leap month. The decoding below reads these words and
    // compares each month with NongMonthDays.
    constexpr std::uint32_t mended[61] = {
        0x5F52,  0x0E92, 0x0D26, 0x352E, 0x0A57, 0x8AD6, 0x035A, 0x06D5, 0x5B69, 0x0749, //
        0x0693,  0x4A9B, 0x052B, 0x0A5B, 0x2AAE, 0x056A, 0x7DD5, 0x0BA4, 0x0B49, 0x5D53, //
        0x0A95,  0x052D, 0x455D, 0x0AB5, 0x9BAA, 0x05D2, 0x0DA5, 0xEEAA, 0x0D4A, 0x0C95, //
        0x4A9E,  0x0556, 0x0AB5, 0x2ADA, 0x06D2, 0x6765, 0x0725, 0x064B, 0x5657, 0x0CAB, //
        0x055A,  0x356E, 0x0B69, 0xBF52, 0x0B52, 0x0B25, 0xED2B, 0x0A4B, 0x04AB, 0x52BB, //
        0x05AD,  0x0B6A, 0x2DAA, 0x0D92, 0x7EA5, 0x0D25, 0x0A55, 0xDA5D, 0x04B6, 0x05B5, //
        0x136D6,
    };
    // Running day number of lunar 1-1; it starts on the known 1990 new year and grows by every
    // month's length.
    int newYear = toDayNumber({1990, 1, 27});
    for (int i = 0; i < 61; ++i) {
        const int year = 1990 + i;
        const std::uint32_t word = mended[i];
        // Bits 12..15 of the word.
        int nibble = static_cast<int>((word >> 12) & 0xF);
        const bool longLeap = nibble > 12 || (word & 0x10000) != 0;
        // Nibbles 13, 14 and 15 keep the month in their low three bits: 13 & 7 = 5, 14 & 7 = 6, 15
        // & 7 = 7. Smaller nibbles are the leap month itself, 0 meaning none.
        const int leap = nibble > 12 ? nibble & 7 : nibble;
        // An ASSERT because once the running count is off, every later year would fail as well.
        ASSERT_EQ(NongDate(fromDayNumber(newYear)), packed(year, 1, 1)) << year;
        EXPECT_EQ(NongLeapMonth(year), leap) << year;
        for (int m = 1; m <= 12; ++m) {
            // When the year's leap month is long, the ordinary month of that number gets one day
            // less than its bit gives. With leap 6, bit 5 set and longLeap, ordinary month 6 has
            // 29 days and leap month 6 has 30.
            const int days = 29 + static_cast<int>((word >> (m - 1)) & 1) - (m == leap && longLeap ? 1 : 0);
            EXPECT_EQ(NongMonthDays(year, m, false), days) << year << '-' << m;
            newYear += days;
            // The leap month follows the ordinary month of the same number, so its days are added
            // before month m + 1.
            if (m == leap) {
                EXPECT_EQ(NongMonthDays(year, m, true), 29 + (longLeap ? 1 : 0)) << year << " leap " << m;
                newYear += 29 + (longLeap ? 1 : 0);
            }
        }
    }
    // Sixty-one years of months must end exactly on the first lunar new year after the words.
    EXPECT_EQ(fromDayNumber(newYear), (Date{2051, 2, 11}));
}

TEST(NongToDate, TurnsLunarDatesBackIntoDays) {
    EXPECT_EQ(NongToDate(1948, 8, false, 15), (Date{1948, 9, 17}));
    EXPECT_EQ(NongToDate(2033, 11, true, 1), (Date{2033, 12, 22}));
    EXPECT_EQ(NongToDate(1900, 1, false, 1), (Date{1900, 1, 31}));
    EXPECT_EQ(NongToDate(2033, 10, true, 1), std::nullopt); // no leap tenth month in 2033
    EXPECT_EQ(NongToDate(2023, 1, false, 31), std::nullopt);
    // Lunar 2100-12-1 is already 2100-12-31, so day 29 of that month would fall in 2101, beyond
    // the range.
    EXPECT_EQ(NongToDate(2100, 12, false, 29), std::nullopt); // past 31 December 2100
    EXPECT_EQ(NongToDate(1899, 12, false, 1), std::nullopt);
    // Every day of a stretch goes there and back.
    for (int n = toDayNumber({2033, 1, 1}); n < toDayNumber({2034, 3, 1}); ++n) {
        const std::int32_t p = NongDate(fromDayNumber(n));
        EXPECT_EQ(NongToDate(NongYear(p), NongMonth(p), NongIsLeap(p), NongDay(p)), fromDayNumber(n));
    }
}

TEST(NongDate, LunarNewYears) {
    // Lunar 1-1 of every year of the table.
    const std::array<Date, 61> newYears = {{
        {1990, 1, 27}, {1991, 2, 15}, {1992, 2, 4},  {1993, 1, 23}, {1994, 2, 10}, {1995, 1, 31},
        {1996, 2, 19}, {1997, 2, 7},  {1998, 1, 28}, {1999, 2, 16}, {2000, 2, 5},  {2001, 1, 24},
        {2002, 2, 12}, {2003, 2, 1},  {2004, 1, 22}, {2005, 2, 9},  {2006, 1, 29}, {2007, 2, 18},
        {2008, 2, 7},  {2009, 1, 26}, {2010, 2, 14}, {2011, 2, 3},  {2012, 1, 23}, {2013, 2, 10},
        {2014, 1, 31}, {2015, 2, 19}, {2016, 2, 8},  {2017, 1, 28}, {2018, 2, 16}, {2019, 2, 5},
        {2020, 1, 25}, {2021, 2, 12}, {2022, 2, 1},  {2023, 1, 22}, {2024, 2, 10}, {2025, 1, 29},
        {2026, 2, 17}, {2027, 2, 6},  {2028, 1, 26}, {2029, 2, 13}, {2030, 2, 3},  {2031, 1, 23},
        {2032, 2, 11}, {2033, 1, 31}, {2034, 2, 19}, {2035, 2, 8},  {2036, 1, 28}, {2037, 2, 15},
        {2038, 2, 4},  {2039, 1, 24}, {2040, 2, 12}, {2041, 2, 1},  {2042, 1, 22}, {2043, 2, 10},
        {2044, 1, 30}, {2045, 2, 17}, {2046, 2, 6},  {2047, 1, 26}, {2048, 2, 14}, {2049, 2, 2},
        {2050, 1, 23},
    }};
    for (int i = 0; i < 61; ++i) {
        const Date& d = newYears[static_cast<std::size_t>(i)];
        // Index i holds the new year of lunar year 1990 + i.
        EXPECT_EQ(NongDate(d), packed(1990 + i, 1, 1)) << d.year;
    }
}

TEST(NongMonthDays, LeapAndMendedMonths) {
    struct Case {
        int year, month;
        bool leap;
        int days;
    };
    // A leap flag on a month that is not the year's leap month gives 0. So do years outside
    // 1900..2100 and months outside 1..12.
    const Case cases[] = {
        {2017, 6, false, 29}, {2017, 6, true, 30},  {2017, 7, true, 0},   {2023, 2, true, 29},
        {2033, 11, true, 29}, {2022, 6, false, 30}, {2022, 7, false, 29}, {2032, 2, false, 29},
        {2032, 4, false, 30}, {2050, 3, false, 29}, {2050, 3, true, 30},  {2050, 12, false, 29},
        {1899, 1, false, 0},  {2101, 1, false, 0},  {2023, 13, false, 0}, {2023, 0, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NongMonthDays(c.year, c.month, c.leap), c.days)
            << c.year << '-' << c.month << ' ' << c.leap;
    }
    EXPECT_EQ(NongLeapMonth(2017), 6);
    EXPECT_EQ(NongLeapMonth(2024), 0);
    EXPECT_EQ(NongLeapMonth(2050), 3);
}

// Every day of the table, in order: the lunar day goes up by one, or a month of the length the table
// gives has ended and the next lunar month begins.
TEST(NongDate, EveryDayFollowsTheDayBefore) {
    const int first = toDayNumber({1900, 1, 31});
    const int last = toDayNumber({2100, 12, 31});
    // The chain needs a known first link: lunar 1-1 of 1900.
    std::int32_t previous = NongDate(fromDayNumber(first));
    ASSERT_EQ(previous, packed(1900, 1, 1));
    for (int n = first + 1; n <= last; ++n) {
        const Date date = fromDayNumber(n);
        const std::int32_t current = NongDate(date);
        if (NongDay(current) != 1) {
            // Within a month the day stays at 30 or below, so adding 1 to the packed value changes
            // only the day. For example 1900-01-31 is 972833 and the next day is 972834.
            ASSERT_EQ(current, previous + 1) << formatShortDate(date);
        } else {
            // A new month may begin only after the previous month reached its full length.
            // NongMonthDays gives that length from the previous packed date, and nextMonthStart
            // gives the packed first day that must follow.
            const int length = NongMonthDays(NongYear(previous), NongMonth(previous), NongIsLeap(previous));
            ASSERT_TRUE(length == 29 || length == 30) << formatShortDate(date);
            ASSERT_EQ(NongDay(previous), length) << formatShortDate(date);
            ASSERT_EQ(current, nextMonthStart(previous)) << formatShortDate(date);
        }
        previous = current;
    }
    // The last day of the range is lunar 12-1 of 2100.
    EXPECT_EQ(previous, packed(2100, 12, 1));
}
