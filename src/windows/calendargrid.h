#pragma once
// The calendar window's month and grid as plain logic: which cell each day takes, where the labels
// of a cell go, and the month the window shows, which outlives the window.
#include "windows/handraster.h" // PixelRect
#include <optional>
#include <string_view>
#include <vector>

namespace tlv {

struct YearMonth {
    int year = 0;
    int month = 0; // 1..12
    auto operator<=>(const YearMonth&) const = default;
};

YearMonth previousMonth(YearMonth m);
YearMonth nextMonth(YearMonth m);

// The months the calendar pages through: those of the lunar table and the solar terms.
inline constexpr YearMonth kCalendarFirstMonth{1900, 1};
inline constexpr YearMonth kCalendarLastMonth{2100, 12};
// The month itself, or the nearer end of the calendar's months.
YearMonth clampToCalendar(YearMonth m);

// The month the calendar shows: program-wide, set to the current month at start-up and kept while
// the window is hidden or re-created.
YearMonth displayedMonth();
void setDisplayedMonth(YearMonth m);

// The jump dialog's texts as a month: both whole decimal numbers, the year 1..9999, the month 1..12.
std::optional<YearMonth> parseYearMonth(std::string_view year, std::string_view month);

inline constexpr int kCalendarRows = 6;
inline constexpr int kCalendarColumns = 7; // Sunday first

struct DayCell {
    int day = 0;
    int row = 0;
    int column = 0;
};
// Every day of the month with its cell: day d takes cell d - 1 + weekday of the 1st, row by row.
std::vector<DayCell> monthCells(YearMonth m);

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// The skin's layout numbers and the sizes measured in its fonts.
struct CalendarMetrics {
    int firstX = 0, firstY = 0, hGap = 0, vGap = 0, lunarGap = 0, weekGap = 0;
    int numberWidth = 0, numberHeight = 0; // "23" in the day-number font
    int weekdayWidth = 0;                  // "一" in the weekday font
    int lunarWidth = 0;                    // "初一" in the lunar font
};

// Top-left corners, in pixels from the window's corner (the labels sit 5 pixels in).
PixelPoint numberLabelAt(const CalendarMetrics& m, int row, int column);
PixelPoint lunarLabelAt(const CalendarMetrics& m, int row, int column);
PixelPoint weekdayLabelAt(const CalendarMetrics& m, int column);

// The highlight picture's corner, centred on a day's number and lunar text together.
PixelPoint highlightOverNumber(PixelRect number, int lunarHeight, int lunarGap, int pictureWidth,
                               int pictureHeight);
PixelPoint highlightOverLunar(PixelRect number, PixelRect lunar, int lunarGap, int pictureWidth,
                              int pictureHeight);

} // namespace tlv
