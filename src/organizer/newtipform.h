#pragma once
// The task dialog, for both add and modify: a time rule, a date rule and the actions. It shows
// and gives back a TipDialogState; the manager maps that onto the row.
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QToolButton;

namespace tlv {

class TUpDown;
struct TipDialogState;

class TFormnewtip : public QDialog {
    Q_OBJECT
public:
    explicit TFormnewtip(QWidget* parent = nullptr);

    QRadioButton *rbstart, *rbtimepoint, *rbeveryhour, *rbeverymin;
    TUpDown *UpDownhour, *UpDownmin, *UpDowneveryhour, *UpDownmon, *UpDownday;
    QLabel *lhour, *lmin, *leveryhour, *lmon, *lday, *ltrack;
    QRadioButton *rbeveryday, *rbeverymon, *rbdatepoint, *rbeveryyear, *rbweek;
    QSlider* TrackBar1;
    QDateEdit* DateTimePicker1;
    std::array<QCheckBox*, 7> cb{}; // cb1 .. cb7
    QCheckBox *cbmemo, *cbopen, *cbshutdown, *cbweb;
    QLineEdit *ememo, *eweb;
    QToolButton* SpeedButton1;
    QLabel* lopen;
    QRadioButton *rbshutdown, *rbreboot;
    QPushButton *sbok, *sbcancel;

    // 1 once "确定" accepted the input, else 0.
    int result = 0;

    TipDialogState state() const;
    void setState(const TipDialogState& state);

    void sbokClick();
    void sbcancelClick();
    void SpeedButton1Click();

    // Asks for the file to open; the file dialog unless a test replaces it. "" means cancelled.
    std::function<QString(QWidget* parent)> chooseFile;
};

} // namespace tlv
