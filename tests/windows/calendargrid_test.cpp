/*
 * Checks the calendar grid functions. monthCells puts each day of a month at a row and column of a
 * Sunday-first grid whose rows are numbered from 0, and the navigation helpers step months across
 * year ends. parseYearMonth accepts only whole numbers in range, and the pixel helpers place
 * labels from CalendarMetrics.
 */
#include "windows/calendargrid.h"

#include <gtest/gtest.h>

using namespace tlv;

namespace {

// Day d is element d - 1, and at() throws rather than reading past the end of a short month.
DayCell cellOf(YearMonth m, int day) {
    return monthCells(m).at(static_cast<std::size_t>(day - 1));
}

int rowsUsed(YearMonth m) {
    return monthCells(m).back().row + 1;
}

} // namespace

TEST(MonthCells, FirstAndLastDaysAndRowsUsed) {
    struct Case {
        YearMonth month;
        int firstColumn;
        int lastRow, lastColumn;
        int rows;
    };
    // Take 2009-08 as an example: the 1st falls on a Saturday in column 6, so the 31st is 30 cells
    // on, at 6 + 30 = 36, which is row 5, column 1.
    const Case cases[] = {
        {{2008, 5}, 4, 4, 6, 5}, // starts on a Thursday; row 5 stays empty
        {{2015, 2}, 0, 3, 6, 4}, // 28 days from a Sunday: exactly four rows
        {{2009, 8}, 6, 5, 1, 6}, // 31 days from a Saturday: 30 and 31 in row 5
        {{2008, 2}, 5, 4, 5, 5}, // 29 February
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cellOf(c.month, 1).row, 0);
        EXPECT_EQ(cellOf(c.month, 1).column, c.firstColumn);
        const DayCell last = monthCells(c.month).back();
        EXPECT_EQ(last.row, c.lastRow) << c.month.year << "-" << c.month.month;
        EXPECT_EQ(last.column, c.lastColumn);
        EXPECT_EQ(rowsUsed(c.month), c.rows);
    }
    EXPECT_EQ(cellOf({2009, 8}, 30).row, 5);
    EXPECT_EQ(cellOf({2009, 8}, 30).column, 0);
    EXPECT_TRUE(monthCells({2008, 13}).empty());
}

TEST(Navigation, WrapsAtTheYearsEnds) {
    EXPECT_EQ(previousMonth({2008, 1}), (YearMonth{2007, 12}));
    EXPECT_EQ(nextMonth({2008, 12}), (YearMonth{2009, 1}));
    EXPECT_EQ(nextMonth({2008, 5}), (YearMonth{2008, 6}));
}

TEST(ParseYearMonth, WholeNumbersInRange) {
    EXPECT_EQ(parseYearMonth("1989", "3"), (YearMonth{1989, 3}));
    EXPECT_EQ(parseYearMonth("9999", "12"), (YearMonth{9999, 12}));
    // Zero, negative, fractional, empty, non-digit and five-digit years all fail, and so do months
    // outside 1 to 12.
    for (auto [year, month] : {std::pair{"0", "1"},
                               {"2008", "13"},
                               {"2008", "0"},
                               {"20a8", "1"},
                               {"", "1"},
                               {"2008", ""},
                               {"-5", "1"},
                               {"2008", "1.5"},
                               {"12345", "1"}})
        EXPECT_FALSE(parseYearMonth(year, month)) << year << " " << month;
}

TEST(GridPlaces, FromTheSkinNumbersAndMeasuredSizes) {
    CalendarMetrics m;
    m.firstX = 10;
    m.firstY = 40;
    m.hGap = 4;
    m.vGap = 6;
    m.lunarGap = 1;
    m.weekGap = 20;
    m.numberWidth = 17;
    m.numberHeight = 15;
    m.weekdayWidth = 12;
    m.lunarWidth = 24;
    // Both pitches are 21 (17 + 4 across and 15 + 6 down), and every place is shifted by 5, so
    // cell (0,0) lands at (10 + 5, 40 + 5).
    EXPECT_EQ(numberLabelAt(m, 0, 0), (PixelPoint{15, 45}));
    EXPECT_EQ(numberLabelAt(m, 2, 3), (PixelPoint{10 + 3 * 21 + 5, 2 * 21 + 40 + 5}));
    // (17 - 24) div 2 is -3: truncated toward zero.
    EXPECT_EQ(lunarLabelAt(m, 1, 1), (PixelPoint{10 + 21 - 3 + 5, 21 + 40 + 1 + 15 + 5}));
    // The weekday label is centred over the number column, (17 - 12) / 2 = 2, and raised by
    // weekGap above the first row.
    EXPECT_EQ(weekdayLabelAt(m, 6), (PixelPoint{10 + 6 * 21 + 2 + 5, 40 - 20 + 5}));
    const PixelRect number{15, 45, 17, 15};
    const PixelRect lunar{12, 61, 24, 12};
    EXPECT_EQ(highlightOverNumber(number, 12, 1, 31, 30), (PixelPoint{15 - 7, 45 - 1}));
    EXPECT_EQ(highlightOverLunar(number, lunar, 1, 31, 30), (PixelPoint{15 - 7, 61 - 1 - 1 - 15}));
}
