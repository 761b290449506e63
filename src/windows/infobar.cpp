/*
 * Runs the info bar window. Rebuild fetches the day's reminder lines through the festival list
 * cache the window owns, converts them to QStrings and counts pages of perRow × perColumn cells.
 * DisplayFirstPage and TimerTimer both rebuild before showPage, so a shown page reflects the
 * current lines. page_ wraps from pageCount_ back to 1. showPage reuses its TTextBox labels cell
 * by cell: it creates missing ones, deletes surplus ones, and fits text again only when a cell's
 * line, font or place changed.
 */
#include "windows/infobar.h"

#include "calendar/festivalcache.h"
#include "core/clock.h"
#include "core/settings.h"
#include "skin/floatingwindows.h"
#include "skin/skindraw.h"
#include "skin/skinformat.h"
#include "skin/skinpicture.h"
#include "skin/textbox.h"
#include "windows/reminderfit.h"

#include <algorithm>

namespace tlv {

TFormfuinfo::TFormfuinfo(FloatingWindows& host, Flags flags)
    : TFloatingWindow(WindowKey::info, host, flags), festivalLists_(std::make_unique<FestivalListCache>()) {}

TFormfuinfo::~TFormfuinfo() = default;

Image TFormfuinfo::readSkin(const std::filesystem::path& file) {
    tqsinfo skin = loadSkin<tqsinfo>(file);
    Image background = takePicture(skin.background.picture);
    skin_ = std::move(skin);
    return background;
}

int TFormfuinfo::timerInterval() const {
    // The user's pace for turning pages.
    return RefreshIntervalMs(curuser, &tuser::infosec);
}

int TFormfuinfo::perPage() const {
    // Negative skin counts are treated as zero, so a page can hold no cells at all.
    return std::max(0, skin_.perRow) * std::max(0, skin_.perColumn);
}

void TFormfuinfo::Rebuild() {
    lines_.clear();
    for (const std::string& line : ReminderLines(currentFestivalSource(), clock().today(), *festivalLists_))
        lines_ << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    // Pages that hold lines; no lines still make one (empty) page.
    const int size = perPage();
    // 7 lines at 3 a page give (7 + 2) / 3 = 3 pages. Zero lines, or zero cells a page, still give
    // 1 page.
    pageCount_ = size == 0 ? 1 : std::max<int>(1, static_cast<int>((lines_.size() + size - 1) / size));
}

void TFormfuinfo::DisplayFirstPage() {
    Rebuild();
    page_ = 1;
    showPage(page_);
    // Restarting an active timer resets its countdown; a stopped timer stays stopped.
    if (Timer1.isActive()) Timer1.start(); // page 1 gets a whole turn
}

void TFormfuinfo::TimerTimer() {
    Rebuild();
    // A rebuild can shrink pageCount_ below page_; this test then also returns to page 1.
    page_ = page_ >= pageCount_ ? 1 : page_ + 1;
    showPage(page_);
}

void TFormfuinfo::applyTimerInterval() {
    DisplayFirstPage();
    // Page 1 is shown before the base class applies the new interval.
    TFloatingWindow::applyTimerInterval();
}

void TFormfuinfo::showPage(int page) {
    const int across = std::max(0, skin_.perRow);
    const int down = std::max(0, skin_.perColumn);
    const QFont font = skinFont(skin_.lineFont.font);
    const QColor color = skinColor(skin_.lineFont.font.color);
    const qsizetype first = static_cast<qsizetype>(page - 1) * across * down;
    // Lines left after `first`, capped at one page; a page past the end gets 0.
    const std::size_t count =
        static_cast<std::size_t>(std::clamp<qsizetype>(lines_.size() - first, 0, qsizetype{across} * down));
    // Cells past the page's lines go; the others are kept, so the labels of lines that stay the
    // same are neither laid out nor painted again.
    while (labels_.size() > count) {
        // Surplus labels go from the back, so the labels kept are cells 0 to count − 1.
        labels_.back()->deleteLater();
        labels_.pop_back();
    }
    for (std::size_t cell = 0; cell < count; ++cell) {
        const QString& line = lines_[first + static_cast<qsizetype>(cell)];
        if (cell == labels_.size()) {
            auto* label = new TTextBox(this);
            label->setObjectName(QStringLiteral("line"));
            addDragControl(label);
            labels_.push_back(label);
        }
        TTextBox* label = labels_[cell];
        const int r = static_cast<int>(cell) / std::max(1, across);
        const int c = static_cast<int>(cell) % std::max(1, across);
        // Column c sits at firstX + c·(lineWidth + hGap). With firstX 5, lineWidth 100 and hGap
        // 10, column 2 starts at 225.
        const QRect place((skin_.hGap + skin_.lineWidth) * c + skin_.firstX,
                          (skin_.vGap + skin_.lineHeight) * r + skin_.firstY, skin_.lineWidth,
                          skin_.lineHeight);
        // Checked before the setters below change font and geometry. The tooltip holds the full
        // line, so it stands for the line last fitted into this label.
        const bool same = label->toolTip() == line && label->font() == font && label->geometry() == place;
        label->setFont(font);
        label->setTextColor(color);
        label->setGeometry(place);
        // The whole line is the hint; the cell shows what fits of it, name first.
        if (!same) {
            label->setText(fitReminderLine(line, font, place.size()));
            label->setToolTip(line);
        }
        label->show();
    }
}

void redisplayInfoBar(FloatingWindows& windows) {
    // Nothing happens when there is no info window or it is of another class.
    if (auto* bar = qobject_cast<TFormfuinfo*>(windows.window(WindowKey::info))) bar->DisplayFirstPage();
}

} // namespace tlv
