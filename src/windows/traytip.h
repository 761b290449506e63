#pragma once
// The tray date tip: a small skinned panel at the bottom right with today's date, weekday, star
// sign, lunar date and the time since the machine started. It never takes a click, appears while
// the mouse moves over the tray icon and vanishes 15 ticks of 200 ms after the last move.
#include "skin/skinkinds.h"

#include <QTimer>
#include <QWidget>

class QLabel;

namespace tlv {

class TSkinPicture;

class TFormicon : public QWidget {
    Q_OBJECT
public:
    // Builds the window and loads the user's tip skin; a skin that cannot be read is reported
    // here, once, and the tip shows as a plain panel. It stays invisible until shown.
    TFormicon();

    TSkinPicture* Imageback = nullptr;
    QLabel* Labeldate = nullptr;
    QLabel* Labelweek = nullptr;
    QLabel* Labelstar = nullptr;
    QLabel* Labelnong = nullptr;
    QLabel* Labelpast = nullptr;
    QTimer Timer1;
    // Ticks of Timer1 since the last move over the tray icon.
    int hideCounter = 0;

    // Rewrites the five texts from the program clock.
    void refresh();
    // A move over the tray icon: fresh texts, shown at opacity 230 in the corner, hide count anew.
    void hovered();
    // A button up on the tray icon: hidden at once.
    void released();
    void Timer1Timer();

    int opacity() const { return opacity_; }
    bool skinned() const { return skinned_; }

signals:
    // The tip appeared (true) or went (false).
    void shownChanged(bool shown);

private:
    void LoadSkin();
    void setOpacity(int opacity);
    void placeInCorner();

    tqsicon skin_;
    int opacity_ = 0;
    bool skinned_ = false;
};

} // namespace tlv
