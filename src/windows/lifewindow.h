#pragma once
// The life tips window: one everyday tip from data/life.dat over the skin's picture, replaced by
// another random tip every lifesec seconds.
#include "skin/frame.h"
#include "skin/skinkinds.h"

namespace tlv {

class TTextBox;

class TFormfulife : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfulife(FloatingWindows& host, Flags flags);

    TTextBox* Label1 = nullptr;

    // Shows a new random tip. A tips file that cannot be read, or holds no tip, is reported once
    // until it can be read again; the shown tip then stays.
    void refresh();
    void TimerTimer() override { refresh(); }

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    int timerInterval() const override;
    void fill() override { refresh(); }

private:
    tqslife skin_;
    bool reported_ = false;
};

} // namespace tlv
