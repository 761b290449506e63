#pragma once
// The CPU window: the load in percent over one of ten background pictures, one per ten percent.
#include "skin/frame.h"
#include "skin/skinkinds.h"

#include <array>

class QLabel;

namespace tlv {

class TFormfucpu : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfucpu(FloatingWindows& host, Flags flags);

    QLabel* Labelcpu = nullptr;
    int load = 0;

    // One tick: a sample, the text and the picture of the load.
    void TimerTimer() override;
    // The label and picture of a load (the refresh's steps after the sample).
    void showLoad(int newLoad);
    int pictureIndex() const { return picture_; }

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    int timerInterval() const override;

private:
    tqscpu skin_;
    std::array<Image, 10> pictures_;
    int picture_ = 0;
};

} // namespace tlv
