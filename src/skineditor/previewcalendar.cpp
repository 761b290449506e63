// The calendar page's preview, placed by the calendar window's own grid functions (their labels
// sit 5 pixels in, as the preview's do).
#include "skineditor/previewdraw.h"
#include "windows/calendargrid.h"

namespace tlv::preview {

// Every cell shows the same sample texts, so one measured width and height per font fits the whole
// grid. CalendarMetrics carries those sizes with the skin's gaps to the calendar window's grid
// functions, which return each label's position.
void calendarPreview(Scene& scene, const tqsmon& m) {
    background(scene, m.background);
    scene.label(m.year, QStringLiteral("2006"));
    scene.label(m.month, QStringLiteral("12月"));
    const QFont numberFont = skinFont(m.numberFont.font), lunarFont = skinFont(m.lunarFont.font),
                weekdayFont = skinFont(m.weekdayFont.font);
    const QFontMetrics number(numberFont), lunar(lunarFont), weekday(weekdayFont);
    const QString day = QStringLiteral("23"), lunarDay = QStringLiteral("初一"), week = QStringLiteral("五");
    CalendarMetrics metrics{m.firstX, m.firstY, m.hGap, m.vGap, m.lunarGap, m.weekGap};
    metrics.numberWidth = number.horizontalAdvance(day);
    metrics.numberHeight = number.height();
    metrics.weekdayWidth = weekday.horizontalAdvance(week);
    metrics.lunarWidth = lunar.horizontalAdvance(lunarDay);
    const int lunarHeight = lunar.height();
    const Image hover = decoded(m.hover);
    // `spot` counts cells row by row, so hot spot i is cell i and scene.hovered(spot) matches the
    // index the canvas reports.
    int spot = 0;
    QRect grid;
    for (int r = 0; r < kCalendarRows; ++r)
        for (int c = 0; c < kCalendarColumns; ++c, ++spot) {
            const PixelPoint n = numberLabelAt(metrics, r, c), l = lunarLabelAt(metrics, r, c);
            const QRect numberBox(n.x, n.y, metrics.numberWidth, metrics.numberHeight);
            const QRect lunarBox(l.x, l.y, metrics.lunarWidth, lunarHeight);
            // The hover picture is added before the cell's texts, so the number and lunar day are
            // painted over it.
            if (scene.hovered(spot) && !hover.empty()) {
                const PixelPoint at =
                    highlightOverNumber({n.x, n.y, metrics.numberWidth, metrics.numberHeight}, lunarHeight,
                                        m.lunarGap, hover.width, hover.height);
                scene.picture(QPoint(at.x, at.y), transparentImage(hover));
            }
            // One hot spot covers both the number and the lunar day, so pointing at either
            // highlights the cell.
            scene.hotSpot(numberBox | lunarBox);
            grid |= numberBox | lunarBox;
            scene.text_(numberBox, numberFont, skinColor(m.numberFont.font.color), day, Qt::AlignCenter,
                        Fit::cut);
            scene.text_(lunarBox, lunarFont, skinColor(m.lunarFont.font.color), lunarDay, Qt::AlignCenter,
                        Fit::cut);
        }
    // The weekday labels are added to `grid` too, so the handle also catches a drag that starts on
    // them.
    for (int c = 0; c < kCalendarColumns; ++c) {
        const PixelPoint w = weekdayLabelAt(metrics, c);
        grid |= QRect(w.x, w.y, metrics.weekdayWidth, weekday.height());
        scene.text_(QRect(w.x, w.y, metrics.weekdayWidth, weekday.height()), weekdayFont,
                    skinColor(m.weekdayFont.font.color), week, Qt::AlignCenter, Fit::cut);
    }
    // Dragging anywhere on the grid moves the first cell's X and Y as plain values.
    gridHandle(scene, grid, m.firstX, m.firstY);
}

} // namespace tlv::preview
