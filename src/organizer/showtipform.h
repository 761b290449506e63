#pragma once
// The memo popup of a fired task: the memo over a picture and one button that closes it. Each
// popup belongs to the check that opened it and stays on top of other windows.
#include <QDialog>

class QPushButton;

namespace tlv {

class TTextBox;

class TFormshowtip : public QDialog {
    Q_OBJECT
public:
    explicit TFormshowtip(const QString& memo, QWidget* parent = nullptr);

    TTextBox* Label1 = nullptr;
    QPushButton* Button1 = nullptr;

    // Shows a memo modally and returns when the user has closed it.
    static void showMemo(const std::string& memo);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tlv
