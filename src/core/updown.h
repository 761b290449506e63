#pragma once
// A pair of arrow buttons holding a position within a range, shown beside a label that carries the
// number: the number may stay out of range (as stored), the position never is.
#include <QWidget>

class QToolButton;

namespace tlv {

class TUpDown : public QWidget {
    Q_OBJECT
public:
    explicit TUpDown(QWidget* parent = nullptr);

    void setRange(int min, int max);
    int min() const { return min_; }
    int max() const { return max_; }
    int position() const { return position_; }
    // Held within the range.
    void setPosition(int position);

    // As a click on an arrow does: one step, then clicked().
    void stepUp();
    void stepDown();

signals:
    // An arrow was clicked; the position has moved (unless it was at its limit).
    void clicked();

private:
    QToolButton* up_ = nullptr;
    QToolButton* down_ = nullptr;
    int min_ = 0;
    int max_ = 100;
    int position_ = 0;
};

} // namespace tlv
