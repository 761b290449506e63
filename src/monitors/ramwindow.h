#pragma once
// The memory window: used and total physical memory, page file and virtual memory, a bar each.
#include "skin/frame.h"
#include "skin/skinkinds.h"

class QLabel;
class QProgressBar;

namespace tlv {

struct MemoryFigures;

class TFormfuram : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfuram(FloatingWindows& host, Flags flags);

    QLabel *Labelwuli = nullptr, *Labelfenye = nullptr, *Labelxuni = nullptr;
    QLabel *Labelwuli2 = nullptr, *Labelfenye2 = nullptr, *Labelxuni2 = nullptr;
    QProgressBar *wulibar = nullptr, *fenyebar = nullptr, *xunibar = nullptr;

    void TimerTimer() override;
    void showFigures(const MemoryFigures& figures);

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    int timerInterval() const override;

private:
    tqsram skin_;
};

} // namespace tlv
