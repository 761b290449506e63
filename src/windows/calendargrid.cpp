/*
 * Computes the calendar grid without any widgets: stepping and clamping months, holding the
 * program-wide displayed month, parsing the jump dialog's texts, choosing the cell for each day,
 * and giving pixel corners for labels and the hover highlight. The window gets cells from
 * monthCells and places every label from one CalendarMetrics. The highlight functions work instead
 * from the labels' measured rectangles.
 */
#include "windows/calendargrid.h"

#include "core/clock.h"
#include "text/date.h"

#include <charconv>
#include <optional>

namespace tlv {

namespace {

// Stays empty until displayedMonth or setDisplayedMonth first runs, so the shown month outlives
// any calendar window.
std::optional<YearMonth> shownMonth;

constexpr int kLabelInset = 5;

} // namespace

YearMonth previousMonth(YearMonth m) {
    // January steps back to December of the year before, e.g. {2024, 1} gives {2023, 12}; callers
    // clamp afterwards.
    return m.month == 1 ? YearMonth{m.year - 1, 12} : YearMonth{m.year, m.month - 1};
}

YearMonth nextMonth(YearMonth m) {
    return m.month == 12 ? YearMonth{m.year + 1, 1} : YearMonth{m.year, m.month + 1};
}

YearMonth displayedMonth() {
    if (!shownMonth) {
        const Date today = clock().today();
        shownMonth = YearMonth{today.year, today.month};
    }
    return *shownMonth;
}

void setDisplayedMonth(YearMonth m) {
    shownMonth = m;
}

YearMonth clampToCalendar(YearMonth m) {
    // The defaulted <=> compares year first, then month, so {1899, 12} comes before {1900, 1}.
    if (m < kCalendarFirstMonth) return kCalendarFirstMonth;
    if (kCalendarLastMonth < m) return kCalendarLastMonth;
    return m;
}

std::optional<YearMonth> parseYearMonth(std::string_view year, std::string_view month) {
    auto number = [](std::string_view text) -> std::optional<int> {
        int value = 0;
        // At most four characters keeps the value within 9999; from_chars accepts a leading minus,
        // which the range check below rejects.
        if (text.empty() || text.size() > 4) return std::nullopt;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Trailing characters, as in "12a", stop end short, so the text is refused.
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    };
    const std::optional<int> y = number(year);
    const std::optional<int> m = number(month);
    if (!y || !m || *y < 1 || *m < 1 || *m > 12) return std::nullopt;
    return YearMonth{*y, *m};
}

std::vector<DayCell> monthCells(YearMonth m) {
    std::vector<DayCell> cells;
    const int days = daysInMonth(m.year, m.month);
    // A month the date code rejects yields no cells, and the window shows an empty grid.
    if (days == 0 || !isValidDate({m.year, m.month, 1})) return cells;
    const int first = dayOfWeek({m.year, m.month, 1});
    for (int d = 1; d <= days; ++d) {
        // If the 1st falls on weekday 3, day 1 takes index 3 (row 0, column 3), and day 31 takes
        // index 33 (row 4, column 5).
        const int i = d - 1 + first;
        cells.push_back({d, i / kCalendarColumns, i % kCalendarColumns});
    }
    return cells;
}

PixelPoint numberLabelAt(const CalendarMetrics& m, int row, int column) {
    return {m.firstX + column * (m.hGap + m.numberWidth) + kLabelInset,
            row * (m.vGap + m.numberHeight) + m.firstY + kLabelInset};
}

PixelPoint lunarLabelAt(const CalendarMetrics& m, int row, int column) {
    // Centred under the number cell: with numberWidth 20 and lunarWidth 28 the text starts 4
    // pixels left of the cell.
    return {m.firstX + column * (m.hGap + m.numberWidth) + (m.numberWidth - m.lunarWidth) / 2 + kLabelInset,
            row * (m.vGap + m.numberHeight) + m.firstY + m.lunarGap + m.numberHeight + kLabelInset};
}

PixelPoint weekdayLabelAt(const CalendarMetrics& m, int column) {
    return {m.firstX + column * (m.hGap + m.numberWidth) + (m.numberWidth - m.weekdayWidth) / 2 + kLabelInset,
            m.firstY - m.weekGap + kLabelInset};
}

PixelPoint highlightOverNumber(PixelRect number, int lunarHeight, int lunarGap, int pictureWidth,
                               int pictureHeight) {
    // Centres the picture on the block of number, gap and lunar text, starting from the number's
    // top.
    return {number.x - (pictureWidth - number.width) / 2,
            number.y - (pictureHeight - (number.height + lunarHeight + lunarGap)) / 2};
}

PixelPoint highlightOverLunar(PixelRect number, PixelRect lunar, int lunarGap, int pictureWidth,
                              int pictureHeight) {
    // Centres on the same block from the lunar label's top, then subtracts the gap and the number
    // height to get back above the number.
    return {number.x - (pictureWidth - number.width) / 2,
            lunar.y - (pictureHeight - (lunar.height + number.height + lunarGap)) / 2 - lunarGap -
                number.height};
}

} // namespace tlv
