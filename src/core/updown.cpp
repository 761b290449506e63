/*
 * Provides a small up/down spinner: two auto-repeating arrow buttons step an integer position that
 * is always clamped to [min, max]. setPosition is silent, while each arrow click emits clicked()
 * even when clamping leaves the position unchanged. For example, at 5 in the range 0..5, the up
 * arrow keeps 5 and still emits clicked().
 */
#include "core/updown.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tlv {

TUpDown::TUpDown(QWidget* parent) : QWidget(parent) {
    auto arrow = [this](Qt::ArrowType type) {
        auto* b = new QToolButton(this);
        b->setArrowType(type);
        b->setAutoRepeat(true);
        b->setFixedSize(17, 12);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    up_ = arrow(Qt::UpArrow);
    down_ = arrow(Qt::DownArrow);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    setFixedSize(17, 24);
    connect(up_, &QToolButton::clicked, this, &TUpDown::stepUp);
    connect(down_, &QToolButton::clicked, this, &TUpDown::stepDown);
}

void TUpDown::setRange(int min, int max) {
    min_ = min;
    // A max below min collapses the range to min, and the current position is clamped again.
    max_ = std::max(min, max);
    setPosition(position_);
}

void TUpDown::setPosition(int position) {
    position_ = std::clamp(position, min_, max_);
}

void TUpDown::stepUp() {
    setPosition(position_ + 1);
    emit clicked();
}

void TUpDown::stepDown() {
    setPosition(position_ - 1);
    emit clicked();
}

} // namespace tlv
