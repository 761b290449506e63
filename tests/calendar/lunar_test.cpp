#include "calendar/lunar.h"

#include <gtest/gtest.h>

#include <array>

using namespace tlv;

namespace {

constexpr std::int32_t packed(int year, int month, int day, bool leap = false) {
    return year * 512 + month * 32 + day + (leap ? 0x200000 : 0);
}

// The first day of the lunar month that follows the month of `packed`.
std::int32_t nextMonthStart(std::int32_t packed) {
    const int year = NongYear(packed), month = NongMonth(packed);
    if (!NongIsLeap(packed) && NongLeapMonth(year) == month) return ::packed(year, month, 1, true);
    if (month < 12) return ::packed(year, month + 1, 1);
    return ::packed(year + 1, 1, 1);
}

} // namespace

TEST(NongDate, PacksYearMonthDayAndTheLeapBit) {
    EXPECT_EQ(NongDate({1990, 1, 27}), 1990 * 512 + 32 + 1);
    EXPECT_EQ(NongDate({2023, 3, 22}), 0x200000 + 2023 * 512 + 2 * 32 + 1);
    EXPECT_TRUE(NongIsLeap(NongDate({2023, 3, 22})));
    EXPECT_FALSE(NongIsLeap(NongDate({2023, 4, 20})));
    const std::int32_t p = NongDate({2051, 2, 10});
    EXPECT_EQ(NongYear(p), 2050);
    EXPECT_EQ(NongMonth(p), 12);
    EXPECT_EQ(NongDay(p), 29);
}

TEST(NongDate, KnownDays) {
    struct Case {
        Date date;
        std::int32_t want;
    };
    const Case cases[] = {
        // Both ends of the table.
        {{1990, 1, 26}, 0},
        {{1990, 1, 27}, packed(1990, 1, 1)},
        {{2051, 2, 10}, packed(2050, 12, 29)},
        {{2051, 2, 11}, 0},
        {{1900, 1, 1}, 0},
        {{2200, 6, 1}, 0},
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
        EXPECT_EQ(NongDate(c.date), c.want) << c.date.year << '-' << c.date.month << '-' << c.date.day;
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
        EXPECT_EQ(NongDate(d), packed(1990 + i, 1, 1)) << d.year;
    }
}

TEST(NongMonthDays, LeapAndMendedMonths) {
    struct Case {
        int year, month;
        bool leap;
        int days;
    };
    const Case cases[] = {
        {2017, 6, false, 29}, {2017, 6, true, 30},  {2017, 7, true, 0},   {2023, 2, true, 29},
        {2033, 11, true, 29}, {2022, 6, false, 30}, {2022, 7, false, 29}, {2032, 2, false, 29},
        {2032, 4, false, 30}, {2050, 3, false, 29}, {2050, 3, true, 30},  {2050, 12, false, 29},
        {1989, 1, false, 0},  {2051, 1, false, 0},  {2023, 13, false, 0}, {2023, 0, false, 0},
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
    const int first = toDayNumber({1990, 1, 27});
    const int last = toDayNumber({2051, 2, 10});
    std::int32_t previous = NongDate(fromDayNumber(first));
    ASSERT_EQ(previous, packed(1990, 1, 1));
    for (int n = first + 1; n <= last; ++n) {
        const Date date = fromDayNumber(n);
        const std::int32_t current = NongDate(date);
        if (NongDay(current) != 1) {
            ASSERT_EQ(current, previous + 1) << formatShortDate(date);
        } else {
            const int length = NongMonthDays(NongYear(previous), NongMonth(previous), NongIsLeap(previous));
            ASSERT_TRUE(length == 29 || length == 30) << formatShortDate(date);
            ASSERT_EQ(NongDay(previous), length) << formatShortDate(date);
            ASSERT_EQ(current, nextMonthStart(previous)) << formatShortDate(date);
        }
        previous = current;
    }
    EXPECT_EQ(previous, packed(2050, 12, 29));
}
