/*
 * Checks the date helpers: day-number conversion, weekday, and short-date text. Day 0 falls at the
 * serial-date epoch, and parsing is strict about both form and calendar validity.
 */
#include "text/date.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(Date, DayNumbersMatchTheSerialDateForm) {
    EXPECT_EQ(toDayNumber({1899, 12, 30}), 0);
    EXPECT_EQ(toDayNumber({1900, 1, 1}), 2);
    EXPECT_EQ(toDayNumber({1990, 1, 27}), 32900);
    // Converting each sampled day number to a date and back must give the same number, negatives
    // included.
    for (int n = -1000; n < 80000; n += 7) EXPECT_EQ(toDayNumber(fromDayNumber(n)), n);
}

TEST(Date, Weekday) {
    EXPECT_EQ(dayOfWeek({2008, 8, 8}), 5); // a Friday
    // 0 is the weekday of a Sunday, consistent with a Friday giving 5.
    EXPECT_EQ(dayOfWeek({2026, 12, 13}), 0);
}

TEST(Date, ShortDateText) {
    EXPECT_EQ(formatShortDate({2008, 10, 1}), "2008-10-1");
    struct Case {
        const char* text;
        std::optional<Date> want;
    };
    const Case cases[] = {
        {"2008-10-1", Date{2008, 10, 1}}, {"2008-01-05", Date{2008, 1, 5}},
        {"2024-2-29", Date{2024, 2, 29}}, {"2023-2-29", std::nullopt},
        {"2008-13-1", std::nullopt},      {"2008-1", std::nullopt},
        {"2008-1-1x", std::nullopt},      {"", std::nullopt},
        {"-2008-1-1", std::nullopt},      {"2008/1/1", std::nullopt},
        {"99999-1-1", std::nullopt},
    };
    // Leading zeros are accepted. A day that does not exist, extra text, other separators, a sign
    // or a five-digit year all give nullopt.
    for (const auto& c : cases) EXPECT_EQ(parseShortDate(c.text), c.want) << c.text;
}
