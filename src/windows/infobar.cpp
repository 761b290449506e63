#include "windows/infobar.h"

#include "calendar/festivals.h"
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
    : TFloatingWindow(WindowKey::info, host, flags) {}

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
    return std::max(0, skin_.perRow) * std::max(0, skin_.perColumn);
}

void TFormfuinfo::Rebuild() {
    lines_.clear();
    for (const std::string& line : ReminderLines(currentFestivalSource(), clock().today()))
        lines_ << QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    // Pages that hold lines; no lines still make one (empty) page.
    const int size = perPage();
    pageCount_ = size == 0 ? 1 : std::max<int>(1, static_cast<int>((lines_.size() + size - 1) / size));
}

void TFormfuinfo::DisplayFirstPage() {
    Rebuild();
    page_ = 1;
    showPage(page_);
    if (Timer1.isActive()) Timer1.start(); // page 1 gets a whole turn
}

void TFormfuinfo::TimerTimer() {
    Rebuild();
    page_ = page_ >= pageCount_ ? 1 : page_ + 1;
    showPage(page_);
}

void TFormfuinfo::applyTimerInterval() {
    DisplayFirstPage();
    TFloatingWindow::applyTimerInterval();
}

void TFormfuinfo::showPage(int page) {
    for (TTextBox* label : labels_) label->deleteLater();
    labels_.clear();
    const int across = std::max(0, skin_.perRow);
    const int down = std::max(0, skin_.perColumn);
    const QFont font = skinFont(skin_.lineFont.font);
    const QColor color = skinColor(skin_.lineFont.font.color);
    for (int r = 0; r < down; ++r) {
        for (int c = 0; c < across; ++c) {
            const qsizetype index = static_cast<qsizetype>(page - 1) * across * down + r * across + c;
            if (index >= lines_.size()) return;
            auto* label = new TTextBox(this);
            label->setObjectName(QStringLiteral("line"));
            // The whole line is the hint; the cell shows what fits of it, name first.
            label->setText(fitReminderLine(lines_[index], font, QSize(skin_.lineWidth, skin_.lineHeight)));
            label->setToolTip(lines_[index]);
            label->setFont(font);
            label->setTextColor(color);
            label->setGeometry((skin_.hGap + skin_.lineWidth) * c + skin_.firstX,
                               (skin_.vGap + skin_.lineHeight) * r + skin_.firstY, skin_.lineWidth,
                               skin_.lineHeight);
            addDragControl(label);
            label->show();
            labels_.push_back(label);
        }
    }
}

void redisplayInfoBar(FloatingWindows& windows) {
    if (auto* bar = qobject_cast<TFormfuinfo*>(windows.window(WindowKey::info))) bar->DisplayFirstPage();
}

} // namespace tlv
