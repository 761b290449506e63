#pragma once
// The calendar's day tip: a small click-through picture with the date and what falls on it.
#include <QWidget>

class QLabel;

namespace tlv {

class TTextBox;

class TFormmontip : public QWidget {
    Q_OBJECT
public:
    explicit TFormmontip(QWidget* owner);

    QLabel* Label1 = nullptr;   // the date line
    TTextBox* Label2 = nullptr; // the day's festivals and birthdays, one a line

    // Shows the tip for the date's text and lines with its top-left corner at `at` (screen pixels).
    void showAt(const QString& dateLine, const QStringList& lines, QPoint at);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tlv
