#pragma once
// The life tips window: one everyday tip from data/life.dat over the skin's picture, replaced by
// another random tip every lifesec seconds.
#include "skin/frame.h"
#include "skin/skinkinds.h"
#include "text/filecache.h"

#include <string>
#include <vector>

namespace tlv {

class TTextBox;

class TFormfulife : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfulife(FloatingWindows& host, Flags flags);

    TTextBox* Label1 = nullptr;
    int tipsReads() const { return tips_.reads(); }

    // Shows a new random tip. A tips file that cannot be read, or holds no tip, is reported once
    // until it can be read again; the shown tip then stays. The file is read again only when it
    // changed.
    void refresh();
    void TimerTimer() override { refresh(); }

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    int timerInterval() const override;
    void fill() override { refresh(); }

private:
    tqslife skin_;
    FileCache<std::vector<std::string>> tips_;
    bool reported_ = false;
};

} // namespace tlv
