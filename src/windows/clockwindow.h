#pragma once
// The analogue clock: the skin's dial with three hands drawn over it, moved once a second.
#include "skin/frame.h"
#include "skin/skinkinds.h"
#include "windows/clockhands.h"

class QPainter;

namespace tlv {

class TFormfuclock : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfuclock(FloatingWindows& host, Flags flags);

    // Drawing surface over the dial; it also takes the mouse for dragging and the menu.
    QWidget* PaintBox1 = nullptr;

    const tqsclock& skin() const { return skin_; }
    const ClockHands& hands() const { return hands_; }

    // Draws the hands where the last tick put them.
    void paintHands(QPainter& painter) const;

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    int timerInterval() const override { return 1000; }
    void TimerTimer() override;

private:
    ClockGeometry geometry() const;
    // Moves the hands to the current time and repaints only where they were and where they are.
    void updateHands();
    QRect handsBounds(const ClockHands& hands) const;

    tqsclock skin_;
    ClockHands hands_;
};

} // namespace tlv
