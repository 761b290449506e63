#pragma once
// The memo popup of a fired task: the memo over a picture and one button that closes it. Each
// popup belongs to the check that opened it and stays on top of other windows.
#include <QDialog>

#include <functional>
#include <string>

class QPushButton;

namespace tlv {

class TTextBox;

class TFormshowtip : public QDialog {
    Q_OBJECT
public:
    explicit TFormshowtip(const QString& memo, QWidget* parent = nullptr);

    TTextBox* Label1 = nullptr;
    QPushButton* Button1 = nullptr;

    // Shows a memo and returns at once; `closed` runs when the user has closed it. The popup is
    // modal only to the memos already open: it lies over the newest of them and disables them, so
    // they are closed newest first, while timers, the tray menu and the other windows go on.
    static void showMemo(const std::string& memo, std::function<void()> closed);
    // The memos open now, oldest first.
    static QList<TFormshowtip*> openMemos();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    quint64 order_ = 0; // when it was shown: newer memos have larger numbers
};

} // namespace tlv
