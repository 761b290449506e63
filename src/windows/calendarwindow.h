#pragma once
// The month calendar: six weeks of day numbers with their lunar texts over the skin's picture, a
// highlight and a tip with the day's festivals and birthdays under the mouse, and navigation by
// month from its menu and the tray menu.
#include "skin/frame.h"
#include "skin/skinkinds.h"
#include "windows/calendargrid.h"

#include <array>

class QLabel;

namespace tlv {

class TFormmontip;

class TFormfumon : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfumon(FloatingWindows& host, Flags flags);
    ~TFormfumon() override;

    QLabel* Labelyear = nullptr;
    QLabel* Labelmonth = nullptr;
    QLabel* Imagemove = nullptr;
    std::array<QLabel*, kCalendarColumns> weekdayLabels{};
    // Cell i = row * 7 + column.
    std::array<QLabel*, kCalendarRows * kCalendarColumns> numberLabels{};
    std::array<QLabel*, kCalendarRows * kCalendarColumns> lunarLabels{};
    QAction* nup = nullptr;
    QAction* ndown = nullptr;
    QAction* nnow = nullptr;
    QAction* njump = nullptr;

    TFormmontip* tip() const { return tip_; }
    const CalendarMetrics& metrics() const { return metrics_; }

    void nupClick();
    void ndownClick();
    void nnowClick();
    void njumpClick();

    // Shows the displayed month in the grid.
    void FillMonth();
    // What hovering a cell's number or lunar text does, and leaving it.
    void hoverDay(int cell, bool overLunar);
    void leaveDay();

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    void fill() override { FillMonth(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildGrid();
    void navigate(YearMonth month);

    tqsmon skin_;
    CalendarMetrics metrics_;
    std::array<int, kCalendarRows * kCalendarColumns> cellDays_{}; // day number of each cell, 0 = empty
    TFormmontip* tip_ = nullptr;
};

} // namespace tlv
