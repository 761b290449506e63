#pragma once
// The wallpaper change interval: minutes and seconds.
#include <QDialog>

class QPushButton;
class QSpinBox;

namespace tlv {

class Tdm;

class TFormsetpaper : public QDialog {
    Q_OBJECT
public:
    explicit TFormsetpaper(Tdm& dm, QWidget* parent = nullptr);

    QSpinBox* UpDown1 = nullptr; // minutes 0..999
    QSpinBox* UpDown2 = nullptr; // seconds 0..59
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;

    void SpeedButton1Click();

private:
    Tdm& dm_;
};

} // namespace tlv
