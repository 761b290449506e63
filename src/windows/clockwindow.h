#pragma once
// The analogue clock: the skin's dial with three hands drawn over it, moved once a second.
#include "skin/frame.h"
#include "skin/skinkinds.h"
#include "windows/clockhands.h"

#include <QImage>

class QPainter;

namespace tlv {

class ScreenPut;

class TFormfuclock : public TFloatingWindow {
    Q_OBJECT
public:
    TFormfuclock(FloatingWindows& host, Flags flags);

    // Drawing surface over the dial; it also takes the mouse for dragging and the menu.
    QWidget* PaintBox1 = nullptr;

    const tqsclock& skin() const { return skin_; }
    const ClockHands& hands() const { return hands_; }
    // The dial with the hands as they are drawn now.
    const QImage& face() const { return face_; }
    // The dial alone, and the hands drawn smoothly over it: how a scaled screen shows the clock.
    const QImage& dial() const;
    void paintHands(QPainter& painter) const;

    // Moves the hands to the time of day.
    void TimerTimer() override;

protected:
    Image readSkin(const std::filesystem::path& file) override;
    void placeControls() override;
    int timerInterval() const override { return 1000; }
    // Shown again after being hidden: the hands catch up at once.
    void showEvent(QShowEvent* event) override;

private:
    ClockGeometry geometry() const;
    // Puts the dial back inside the area and draws the three hands over it, clipped to it.
    void drawFace(const QRect& area);
    QRect handBounds(const HandLine& line, int width) const;

    tqsclock skin_;
    ClockHands hands_;
    QImage face_;
    ScreenPut* screenPut_ = nullptr;
};

} // namespace tlv
