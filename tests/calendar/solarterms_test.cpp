/*
 * Checks the solar term table. SolarTermOn gives the term falling on a date, if any, with its
 * index, date, hour and minute. SolarTermsOfYear lists one year's terms, and SolarTermName and
 * SolarTermText turn an index or a date into text. Published days and times are compared with a
 * one-minute tolerance. A sweep over kSolarTermFirstYear..kSolarTermLastYear checks the count,
 * order, months and spacing of each year's terms.
 */
#include "calendar/solarterms.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace tlv;

namespace {

// Minutes counted from the day number, so times on different days can be compared and subtracted
// directly. For example 09:13 adds 553 to the day's 1440-minute base.
int minutesOf(const SolarTerm& term) {
    return toDayNumber(term.date) * 1440 + term.hour * 60 + term.minute;
}

} // namespace

// Published times of the official calendar, China Standard Time. The table keeps whole minutes cut
// toward the past and the published seconds round either way, so a minute either side is allowed; the
// day must match.
TEST(SolarTerms, PublishedTimes) {
    struct Case {
        const char* name;
        Date date;
        int hour, minute;
    };
    const Case cases[] = {
        {"春分", {2023, 3, 21}, 5, 24},   {"清明", {2023, 4, 5}, 9, 13},  {"立春", {2024, 2, 4}, 16, 27},
        {"冬至", {2024, 12, 21}, 17, 21}, {"夏至", {2008, 6, 21}, 7, 59}, {"立春", {2008, 2, 4}, 19, 0},
        {"冬至", {2000, 12, 21}, 21, 37}, {"秋分", {2025, 9, 23}, 2, 19},
    };
    for (const auto& c : cases) {
        const std::optional<SolarTerm> term = SolarTermOn(c.date);
        ASSERT_TRUE(term) << c.name << ' ' << formatShortDate(c.date);
        EXPECT_EQ(SolarTermName(term->index), c.name);
        const int want = toDayNumber(c.date) * 1440 + c.hour * 60 + c.minute;
        // A difference of one minute passes in either direction, which allows for the table's
        // cut-down minutes and the published rounding.
        EXPECT_LE(std::abs(minutesOf(*term) - want), 1) << c.name << ' ' << term->hour << ':' << term->minute;
    }
}

TEST(SolarTerms, PublishedDaysAcrossTheRange) {
    struct Case {
        const char* name;
        Date date;
    };
    const Case cases[] = {
        {"小寒", {1900, 1, 6}},   {"清明", {1900, 4, 5}}, {"冬至", {1900, 12, 22}}, {"立春", {1912, 2, 5}},
        {"清明", {1949, 4, 5}},   {"立秋", {1949, 8, 8}}, {"冬至", {1966, 12, 22}}, {"立春", {1984, 2, 4}},
        {"清明", {2008, 4, 4}},   {"立春", {2021, 2, 3}}, {"清明", {2050, 4, 4}},   {"立春", {2053, 2, 3}},
        {"冬至", {2077, 12, 21}}, {"清明", {2100, 4, 5}}, {"冬至", {2100, 12, 22}},
    };
    for (const auto& c : cases) {
        const std::optional<SolarTerm> term = SolarTermOn(c.date);
        ASSERT_TRUE(term) << c.name << ' ' << formatShortDate(c.date);
        EXPECT_EQ(SolarTermName(term->index), c.name) << formatShortDate(c.date);
    }
}

TEST(SolarTerms, EveryYearHasTheTwentyFourInOrderTwoAMonth) {
    for (int year = kSolarTermFirstYear; year <= kSolarTermLastYear; ++year) {
        const std::vector<SolarTerm> terms = SolarTermsOfYear(year);
        ASSERT_EQ(terms.size(), 24u) << year;
        for (int i = 0; i < 24; ++i) {
            const SolarTerm& term = terms[static_cast<std::size_t>(i)];
            EXPECT_EQ(term.index, i);
            EXPECT_EQ(term.date.year, year);
            // Index i falls in month i/2 + 1: indices 0 and 1 in January, 22 and 23 in December.
            EXPECT_EQ(term.date.month, i / 2 + 1) << year << ' ' << SolarTermName(i);
            if (i > 0) {
                // Consecutive terms must be more than 14 days apart.
                EXPECT_GT(minutesOf(term), minutesOf(terms[static_cast<std::size_t>(i - 1)]) + 14 * 1440);
            }
            // SolarTermOn on a term's own day must give that same term back.
            EXPECT_EQ(SolarTermOn(term.date), term);
        }
    }
    // Years 1899 and 2101 are outside the table and give no terms.
    EXPECT_TRUE(SolarTermsOfYear(1899).empty());
    EXPECT_TRUE(SolarTermsOfYear(2101).empty());
}

TEST(SolarTerms, TextAndDaysWithoutATerm) {
    // A day without a term, an impossible day and a day before the table each give an empty text.
    EXPECT_EQ(SolarTermText({2023, 4, 6}), "");
    EXPECT_EQ(SolarTermText({2023, 2, 30}), "");
    EXPECT_EQ(SolarTermText({1899, 12, 22}), "");
    const std::string text = SolarTermText({2023, 4, 5});
    // The text is the name, a space and HH:MM, so its last five characters are the time, 09:xx for
    // 清明 2023.
    EXPECT_EQ(text.substr(0, text.size() - 5), "清明 ");
    EXPECT_EQ(text.substr(text.size() - 5, 3), "09:");
    // An index outside 0..23 gives an empty name.
    EXPECT_EQ(SolarTermName(24), "");
    EXPECT_EQ(SolarTermName(-1), "");
}
