/*
 * Builds and runs the month calendar window. readSkin keeps the skin and the hover picture, and
 * placeControls measures the fonts into metrics_ and then creates the 42 cell labels. FillMonth,
 * reached through fill, writes the shared displayed month into those labels and records each
 * cell's day in cellDays_. Entering a number or lunar label, seen in eventFilter, moves the
 * highlight picture and opens the tip with that day's lines. Menu and tray commands change the
 * shared month and refill.
 */
#include "windows/calendarwindow.h"

#include "calendar/festivals.h"
#include "calendar/lunar.h"
#include "calendar/lunartext.h"
#include "calendar/solarterms.h"
#include "core/clock.h"
#include "core/errorbox.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinlabel.h"
#include "skin/skinpicture.h"
#include "windows/montip.h"
#include "windows/setmonform.h"

#include <QEvent>
#include <QLabel>
#include <QMenu>

namespace tlv {

namespace {

constexpr std::array<const char*, kCalendarColumns> kWeekdayTexts{"日", "一", "二", "三", "四", "五", "六"};

// Turns the UTF-8 strings from the calendar and festival code into QString.
QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QSize textSize(const SkinLabel& style, const QString& text) {
    // Width is the text's advance and height the font's full line height, not the glyphs' ink
    // bounds.
    const QFontMetrics metrics(skinFont(style.font));
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// The lunar day text, or the solar term's name on its day unless the day starts a lunar month; empty
// outside the table.
std::string cellLunarText(const Date& date) {
    const std::string lunar = NongDayText(date);
    // Dates outside the lunar table get an empty lunar label rather than the out-of-range text.
    if (lunar == kNongOutOfRangeDayText) return {};
    // A solar term's name takes the place of the lunar text only when the day does not start a
    // lunar month.
    if (NongDay(NongDate(date)) != 1) {
        if (const std::optional<SolarTerm> term = SolarTermOn(date))
            return std::string(SolarTermName(term->index));
    }
    return lunar;
}

PixelRect rectOf(const QWidget* w) {
    return {w->x(), w->y(), w->width(), w->height()};
}

} // namespace

TFormfumon::TFormfumon(FloatingWindows& host, Flags flags) : TFloatingWindow(WindowKey::mon, host, flags) {
    // Dragging anywhere on the grid moves the window; the picture under the mouse is only shown.
    Imagemove = makeHoverPicture(this);
    nup = new QAction(QStringLiteral("上一个月"), this);
    nup->setObjectName(QStringLiteral("nup"));
    ndown = new QAction(QStringLiteral("下一个月"), this);
    ndown->setObjectName(QStringLiteral("ndown"));
    nnow = new QAction(QStringLiteral("跳回本月"), this);
    nnow->setObjectName(QStringLiteral("nnow"));
    njump = new QAction(QStringLiteral("跳到指定月份"), this);
    njump->setObjectName(QStringLiteral("njump"));
    // The four navigation actions, followed by a separator, go in before nshow, in this order.
    PopupMenu1->insertActions(nshow, {nup, ndown, nnow, njump});
    PopupMenu1->insertSeparator(nshow)->setObjectName(QStringLiteral("N1"));
    connect(nup, &QAction::triggered, this, &TFormfumon::nupClick);
    connect(ndown, &QAction::triggered, this, &TFormfumon::ndownClick);
    connect(nnow, &QAction::triggered, this, &TFormfumon::nnowClick);
    connect(njump, &QAction::triggered, this, &TFormfumon::njumpClick);
    // Created once with this window as parent, and reused for every hovered day.
    tip_ = new TFormmontip(this);
}

TFormfumon::~TFormfumon() = default;

Image TFormfumon::readSkin(const std::filesystem::path& file) {
    // The pictures are taken from the local skin before it moves into skin_, which placeControls
    // reads later.
    tqsmon skin = loadSkin<tqsmon>(file);
    Image background = takePicture(skin.background.picture);
    setHoverPicture(Imagemove, takePicture(skin.hover.picture));
    skin_ = std::move(skin);
    return background;
}

void TFormfumon::placeControls() {
    // Each cell is sized by "23" in the number font, so every two-digit day fits the fixed-size
    // number labels.
    const QSize number = textSize(skin_.numberFont, QStringLiteral("23"));
    metrics_ = {skin_.firstX,
                skin_.firstY,
                skin_.hGap,
                skin_.vGap,
                skin_.lunarGap,
                skin_.weekGap,
                number.width(),
                number.height(),
                textSize(skin_.weekdayFont, QStringLiteral("一")).width(),
                textSize(skin_.lunarFont, QStringLiteral("初一")).width()};
    // Runs after metrics_ is filled, because every label position is derived from it.
    buildGrid();
}

void TFormfumon::buildGrid() {
    Labelyear = addSkinLabel(skin_.year, "Labelyear");
    Labelyear->move(skin_.year.left, skin_.year.top);
    Labelmonth = addSkinLabel(skin_.month, "Labelmonth");
    Labelmonth->move(skin_.month.left, skin_.month.top);
    // Each weekday label is sized to its own text, but weekdayLabelAt centres it using the width
    // of "一" from metrics_.
    for (int c = 0; c < kCalendarColumns; ++c) {
        QLabel* label = addSkinLabel(skin_.weekdayFont, "weekday");
        label->setText(QString::fromUtf8(kWeekdayTexts[static_cast<std::size_t>(c)]));
        label->adjustSize();
        const PixelPoint at = weekdayLabelAt(metrics_, c);
        label->move(at.x, at.y);
        weekdayLabels[static_cast<std::size_t>(c)] = label;
    }
    for (int r = 0; r < kCalendarRows; ++r) {
        for (int c = 0; c < kCalendarColumns; ++c) {
            const auto i = static_cast<std::size_t>(r * kCalendarColumns + c);
            QLabel* number = addSkinLabel(skin_.numberFont, "number");
            number->setAlignment(Qt::AlignCenter);
            // A fixed size with centred text puts one-digit and two-digit days on the same centre.
            number->setFixedSize(metrics_.numberWidth, metrics_.numberHeight);
            const PixelPoint numberAt = numberLabelAt(metrics_, r, c);
            number->move(numberAt.x, numberAt.y);
            numberLabels[i] = number;
            QLabel* lunar = addSkinLabel(skin_.lunarFont, "lunar");
            const PixelPoint lunarAt = lunarLabelAt(metrics_, r, c);
            lunar->move(lunarAt.x, lunarAt.y);
            lunarLabels[i] = lunar;
        }
    }
}

void TFormfumon::FillMonth() {
    // Labelyear is set only in buildGrid, so a null here means the cell label arrays are still
    // empty.
    if (!Labelyear) return; // the skin never loaded
    const YearMonth shown = displayedMonth();
    // Every cell is cleared first, so no day from the previous month lingers in a cell this month
    // leaves unused.
    cellDays_.fill(0);
    for (std::size_t i = 0; i < numberLabels.size(); ++i) {
        numberLabels[i]->clear();
        lunarLabels[i]->clear();
    }
    Labelyear->setText(QString::number(shown.year) + QStringLiteral("年"));
    Labelyear->adjustSize();
    Labelmonth->setText(QString::number(shown.month) + QStringLiteral("月"));
    Labelmonth->adjustSize();
    const Date today = clock().today();
    for (const DayCell& cell : monthCells(shown)) {
        const auto i = static_cast<std::size_t>(cell.row * kCalendarColumns + cell.column);
        const Date date{shown.year, shown.month, cell.day};
        cellDays_[i] = cell.day;
        QLabel* number = numberLabels[i];
        number->setText(QString::number(cell.day));
        QFont font = number->font();
        // Bold is set or cleared on each filled cell, so the previously bold day does not stay
        // bold after navigating.
        font.setBold(date == today);
        number->setFont(font);
        lunarLabels[i]->setText(fromUtf8(cellLunarText(date)));
        lunarLabels[i]->adjustSize();
    }
    // Cells with day 0 are hidden. For example, a 30-day month starting on Saturday fills indices
    // 6..35 and hides 0..5 and 36..41.
    for (std::size_t i = 0; i < numberLabels.size(); ++i) {
        numberLabels[i]->setVisible(cellDays_[i] != 0);
        lunarLabels[i]->setVisible(cellDays_[i] != 0);
    }
}

void TFormfumon::hoverDay(int cell, bool overLunar) {
    const auto i = static_cast<std::size_t>(cell);
    const int day = cellDays_[i];
    // Empty cells show no highlight and no tip.
    if (day == 0) return;
    const QLabel* number = numberLabels[i];
    const QLabel* lunar = lunarLabels[i];
    const QSize picture = Imagemove->size();
    // The highlight is centred on the same number and lunar block whichever label is entered, but
    // it is computed from that label's rectangle.
    const PixelPoint at = overLunar ? highlightOverLunar(rectOf(number), rectOf(lunar), metrics_.lunarGap,
                                                         picture.width(), picture.height())
                                    : highlightOverNumber(rectOf(number), lunar->height(), metrics_.lunarGap,
                                                          picture.width(), picture.height());
    Imagemove->move(at.x, at.y);
    Imagemove->show();
    // Putting it below the first cell's number label, the earliest cell label, keeps every number
    // and lunar text drawn over the highlight.
    Imagemove->stackUnder(numberLabels.front());

    const YearMonth shown = displayedMonth();
    const QString dateLine = QStringLiteral("%1年%2月%3日").arg(shown.year).arg(shown.month).arg(day);
    QStringList lines;
    // Going by the handler below, DayTipLines throws when a list file is missing.
    try {
        for (const std::string& line : DayTipLines(currentFestivalSource(), {shown.year, shown.month, day}))
            lines << fromUtf8(line);
    } catch (const std::exception& error) {
        // A missing list file: the date still shows, and the box says which file.
        leaveDay();
        showErrorBox(QString::fromUtf8(error.what()));
        return;
    }
    const QWidget* anchor = overLunar ? lunar : number;
    // The tip opens one pixel past the entered label's bottom-right corner, mapped to screen
    // coordinates.
    tip_->showAt(dateLine, lines, mapToGlobal(anchor->geometry().bottomRight() + QPoint(1, 1)));
}

void TFormfumon::leaveDay() {
    tip_->hide();
    Imagemove->hide();
}

bool TFormfumon::eventFilter(QObject* watched, QEvent* event) {
    // Only Enter and Leave on cell labels are handled here; every event still goes on to
    // TFloatingWindow::eventFilter.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        for (std::size_t i = 0; i < numberLabels.size(); ++i) {
            if (watched != numberLabels[i] && watched != lunarLabels[i]) continue;
            // Whether the lunar label or the number label was entered decides the highlight and
            // where the tip is anchored.
            if (event->type() == QEvent::Enter)
                hoverDay(static_cast<int>(i), watched == lunarLabels[i]);
            else
                leaveDay();
            break;
        }
    }
    return TFloatingWindow::eventFilter(watched, event);
}

void TFormfumon::navigate(YearMonth month) {
    // The shared month is set first, because FillMonth reads it through displayedMonth.
    setDisplayedMonth(month);
    FillMonth();
}

void TFormfumon::nupClick() {
    // Stops at the calendar's ends: from {1900, 1}, the previous month stays {1900, 1}.
    navigate(clampToCalendar(previousMonth(displayedMonth())));
}

void TFormfumon::ndownClick() {
    navigate(clampToCalendar(nextMonth(displayedMonth())));
}

void TFormfumon::nnowClick() {
    const Date today = clock().today();
    // Today's month is clamped too, so a clock outside 1900..2100 lands on the nearer end.
    navigate(clampToCalendar({today.year, today.month}));
}

void TFormfumon::njumpClick() {
    TFormsetmon dialog(displayedMonth());
    // The dialog starts at the shown month, and only an accepted dialog that has a chosen month
    // navigates.
    if (dialog.exec() == QDialog::Accepted && dialog.chosen()) navigate(*dialog.chosen());
}

} // namespace tlv
