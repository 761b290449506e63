/*
 * Checks the Chinese texts built from NongDate. NongNumeral spells a number by kind. For one
 * Gregorian date, NongText gives the full month-and-day text, NongDayText a short calendar-cell
 * text, and NongNumText a numeric month.day form. The cell shows the month name on day 1 and the
 * day on other days. Leap months add "(闰)" to the full text and leave the day out of the numeric
 * form. Dates NongDate rejects give "输入越界", "越界" and an empty string. The last test rebuilds all
 * three texts from the packed fields for each day from 1900-01-31 to 2100-12-31.
 */
#include "calendar/lunar.h"
#include "calendar/lunartext.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

using namespace tlv;

TEST(NongNumeral, Kinds) {
    struct Case {
        int value;
        NumeralKind kind;
        const char* want;
    };
    // Years are spelled digit by digit, with 零 for a zero digit. Zero or negative values, Day
    // values of 100 or more and an unknown kind give an empty string. Days 1..10 take 初 and larger
    // days are plain numbers, so 23 is 二十三 here, while the date texts write 廿三.
    const Case cases[] = {
        {1990, NumeralKind::Year, "一九九零"},
        {2008, NumeralKind::Year, "二零零八"},
        {0, NumeralKind::Year, ""},
        {-5, NumeralKind::Year, ""},
        {1, NumeralKind::Month, "一"},
        {10, NumeralKind::Month, "十"},
        {11, NumeralKind::Month, "十一"},
        {12, NumeralKind::Month, "十二"},
        {1, NumeralKind::Day, "初一"},
        {10, NumeralKind::Day, "初十"},
        {11, NumeralKind::Day, "十一"},
        {19, NumeralKind::Day, "十九"},
        {20, NumeralKind::Day, "二十"},
        {23, NumeralKind::Day, "二十三"},
        {30, NumeralKind::Day, "三十"},
        {99, NumeralKind::Day, "九十九"},
        {100, NumeralKind::Day, ""},
        {-1, NumeralKind::Month, ""},
        {5, static_cast<NumeralKind>(7), ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NongNumeral(c.value, c.kind), c.want) << c.value << " kind " << static_cast<int>(c.kind);
    }
}

TEST(NongText, FullShortAndNumericTexts) {
    struct Case {
        Date date;
        const char* full;
        const char* cell;
        const char* numeric;
    };
    // The texts carry no year, so 2051-02-10, lunar 2050-12-29, reads only 腊月廿九. Months 11 and 12
    // are named 冬月 and 腊月 rather than by number.
    const Case cases[] = {
        {{1900, 1, 30}, "输入越界", "越界", ""},
        {{1900, 1, 31}, "一月初一", "一月", "1.1"},
        {{1990, 1, 27}, "一月初一", "一月", "1.1"},
        {{2051, 2, 10}, "腊月廿九", "廿九", "12.29"},
        {{2100, 12, 31}, "腊月初一", "腊月", "12.1"},
        {{2101, 1, 1}, "输入越界", "越界", ""},
        {{1900, 9, 24}, "八月(闰)初一", "八月", "8."},
        {{2008, 8, 8}, "七月初八", "初八", "7.8"},
        {{2007, 12, 23}, "冬月十四", "十四", "11.14"},
        {{2024, 2, 9}, "腊月三十", "三十", "12.30"},
        {{2024, 1, 11}, "腊月初一", "腊月", "12.1"},
        {{2024, 1, 18}, "腊月初八", "初八", "12.8"},
        {{2023, 12, 13}, "冬月初一", "冬月", "11.1"},
        {{2000, 10, 27}, "十月初一", "十月", "10.1"},
        {{2000, 11, 15}, "十月二十", "二十", "10.20"},
        {{2000, 4, 4}, "二月三十", "三十", "2.30"},
        {{2008, 9, 14}, "八月十五", "十五", "8.15"},
        {{2023, 4, 29}, "三月初十", "初十", "3.10"},
        {{2023, 5, 9}, "三月二十", "二十", "3.20"},
        {{2023, 11, 12}, "九月廿九", "廿九", "9.29"},
        // Leap months: the marker in the full text, none in the cell, no day in the numeric form.
        {{2023, 3, 22}, "二月(闰)初一", "二月", "2."},
        {{2023, 4, 10}, "二月(闰)廿", "廿", "2."},
        {{2023, 4, 19}, "二月(闰)廿九", "廿九", "2."},
        {{2023, 4, 20}, "三月初一", "三月", "3.1"},
        {{2017, 7, 22}, "六月廿九", "廿九", "6.29"},
        {{2017, 7, 23}, "六月(闰)初一", "六月", "6."},
        {{2017, 8, 21}, "六月(闰)三十", "三十", "6."},
        {{2033, 12, 22}, "冬月(闰)初一", "冬月", "11."},
        {{2050, 4, 21}, "三月(闰)初一", "三月", "3."},
        {{2050, 5, 20}, "三月(闰)三十", "三十", "3."},
        // The official months of 2022 and 2032.
        {{2022, 7, 29}, "七月初一", "七月", "7.1"},
        {{2022, 8, 4}, "七月初七", "初七", "7.7"},
        {{2022, 8, 27}, "八月初一", "八月", "8.1"},
        {{2032, 3, 12}, "二月初一", "二月", "2.1"},
        {{2032, 5, 9}, "四月初一", "四月", "4.1"},
        {{2032, 7, 7}, "六月初一", "六月", "6.1"},
    };
    for (const auto& c : cases) {
        const std::string when = formatShortDate(c.date);
        EXPECT_EQ(NongText(c.date), c.full) << when;
        EXPECT_EQ(NongDayText(c.date), c.cell) << when;
        EXPECT_EQ(NongNumText(c.date), c.numeric) << when;
    }
}

TEST(NongText, ImpossibleDatesAreOutsideTheTable) {
    // None of these is a real Gregorian day, and each gets the same texts as a date beyond the
    // range.
    for (const Date& d : {Date{2023, 2, 29}, Date{0, 0, 0}, Date{2023, 4, 31}}) {
        EXPECT_EQ(NongText(d), "输入越界");
        EXPECT_EQ(NongDayText(d), "越界");
        EXPECT_EQ(NongNumText(d), "");
    }
}

// Over the whole table the three texts say what the packed date says.
TEST(NongText, TextsAgreeWithThePackedDateOnEveryDay) {
    // Index 0 is left empty so that lunar month and day numbers index these arrays directly.
    const std::array<std::string, 13> months = {
        "", "一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月",
    };
    // clang-format off
    const std::array<std::string, 31> days = {
        "",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
        "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
        "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十",
    };
    // clang-format on
    const int last = toDayNumber({2100, 12, 31});
    for (int n = toDayNumber({1900, 1, 31}); n <= last; ++n) {
        const Date date = fromDayNumber(n);
        const std::int32_t p = NongDate(date);
        const int month = NongMonth(p), day = NongDay(p);
        const bool leap = NongIsLeap(p);
        // Guards the array indexing below.
        ASSERT_TRUE(month >= 1 && month <= 12 && day >= 1 && day <= 30) << formatShortDate(date);
        // In a leap month day 20 is written 廿 alone, where ordinary months write 二十; 2023-04-10
        // gives 二月(闰)廿.
        const std::string dayPart = leap && day == 20 ? "廿" : days[static_cast<std::size_t>(day)];
        const std::string& monthPart = months[static_cast<std::size_t>(month)];
        ASSERT_EQ(NongText(date), monthPart + (leap ? "(闰)" : "") + dayPart) << formatShortDate(date);
        // Day 1 shows the month name in the cell, and any other day shows the day.
        ASSERT_EQ(NongDayText(date), day == 1 ? monthPart : dayPart) << formatShortDate(date);
        // A leap month ends the numeric form at the dot, so 2023-04-10 gives "2." rather than
        // "2.20".
        ASSERT_EQ(NongNumText(date), std::to_string(month) + "." + (leap ? "" : std::to_string(day)))
            << formatShortDate(date);
    }
}
