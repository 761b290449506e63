#pragma once
// The info bar: the festival, memorial-day and birthday reminders as a grid of short lines over the
// skin's picture. Every tick rebuilds the lines and shows the next page, so each reminder gets its
// turn and a new day's reminders appear without being asked for. The festival lists stay in memory
// until one of their files changes, and a cell whose line did not change is left as it is.
#include "skin/frame.h"
#include "skin/skinkinds.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace tlv {

class FestivalListCache;
class TTextBox;

class TFormfuinfo : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfuinfo(FloatingWindows& host, Flags flags);
    ~TFormfuinfo() override;

    // The reminder lines of the last rebuild, and the pages they fill.
    const QStringList& lines() const { return lines_; }
    int pageCount() const { return pageCount_; }
    int currentPage() const { return page_; }
    // The line labels shown now, row by row.
    const std::vector<TTextBox*>& lineLabels() const { return labels_; }
    const FestivalListCache& festivalLists() const { return *festivalLists_; }

    // Reads the reminder lines anew.
    void Rebuild();
    // A display request: the lines rebuilt and page 1 shown, its turn starting now.
    void DisplayFirstPage();
    // Rebuilds and shows the next page, after the last the first.
    void TimerTimer() override;
    void applyTimerInterval() override;

protected:
    Image readSkin(const std::filesystem::path& file) override;
    int timerInterval() const override;
    void fill() override { DisplayFirstPage(); }

private:
    int perPage() const;
    void showPage(int page);

    tqsinfo skin_;
    std::unique_ptr<FestivalListCache> festivalLists_;
    QStringList lines_;
    int pageCount_ = 1;
    int page_ = 1;
    std::vector<TTextBox*> labels_;
};

// A display request to the info bar when it is shown (a festival switched, the contacts changed).
void redisplayInfoBar(FloatingWindows& windows);

} // namespace tlv
