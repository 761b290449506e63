#pragma once
// "作者介绍": a small window about the program and its maker, with buttons to the maker's pages.
// Modeless, so the tray menu and the floating windows stay usable while it is open.
#include <QDialog>

class QLabel;
class QPushButton;

namespace tlv {

class TFormabout : public QDialog {
    Q_OBJECT
public:
    explicit TFormabout(QWidget* parent = nullptr);

    // Shows the one about window, creating it when none is open, and brings it to the front.
    static TFormabout* showAbout();

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* btnhome = nullptr;
    QPushButton* btnforum = nullptr;
    QPushButton* btnblog = nullptr;
    QPushButton* btnclose = nullptr;
};

} // namespace tlv
