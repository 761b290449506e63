#include "core/secondtick.h"

#include "core/clock.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace tlv {

namespace {

// The tick comes this long after the second begins, so that the clock reads the new second.
constexpr int kAfterSecondMs = 1;
// A wake-up this close before a whole second came early (the wall clock was slewed or stepped
// since the tick was armed): it waits for the second instead of ticking twice in one.
constexpr int kEarlyMs = 10;

std::int64_t msOf(clockid_t id) {
    timespec ts{};
    clock_gettime(id, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Owned by the application, so that its timer never outlives the event loop's thread data.
QPointer<SecondTick> shared;

} // namespace

SecondTick& SecondTick::instance() {
    if (!shared) {
        shared = new SecondTick();
        shared->setParent(QCoreApplication::instance());
    }
    return *shared;
}

SecondTick::SecondTick() {
    timer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early or late: the second hand would move off the second.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &SecondTick::fire);
}

int SecondTick::msToNextSecond(std::int64_t wallMs) {
    return static_cast<int>(1000 - wallMs % 1000) + kAfterSecondMs;
}

void SecondTick::add(TickTimer* timer) {
    riders_.push_back(timer);
    if (timer_.isActive() || delivering_) return;
    scaledStartMs_ = msOf(CLOCK_MONOTONIC);
    scaledTicks_ = 0;
    arm();
}

void SecondTick::remove(TickTimer* timer) {
    const auto it = std::find(riders_.begin(), riders_.end(), timer);
    if (it == riders_.end()) return;
    // Removed while the tick is being delivered (a window hidden by its own refresh): the slot
    // stays, empty, until the delivery ends.
    if (delivering_)
        *it = nullptr;
    else
        riders_.erase(it);
    if (riders_.empty()) timer_.stop();
}

void SecondTick::arm() {
    if (timeScale() == 1) {
        timer_.start(msToNextSecond(msOf(CLOCK_REALTIME)));
        return;
    }
    const double period = 1000.0 / timeScale();
    const double due = static_cast<double>(scaledStartMs_) + static_cast<double>(scaledTicks_ + 1) * period;
    timer_.start(std::max(0, static_cast<int>(std::ceil(due - static_cast<double>(msOf(CLOCK_MONOTONIC))))));
}

void SecondTick::fire() {
    std::int64_t ticks = 1;
    if (timeScale() == 1) {
        if (1000 - msOf(CLOCK_REALTIME) % 1000 <= kEarlyMs) {
            arm();
            return;
        }
    } else {
        // The seconds of the fast clock that are due; a wake-up later than a wall second drops the
        // rest, as a late QTimer does.
        const double period = 1000.0 / timeScale();
        const auto due = static_cast<std::int64_t>(std::floor(
                             static_cast<double>(msOf(CLOCK_MONOTONIC) - scaledStartMs_) / period)) -
                         scaledTicks_;
        ticks = std::clamp<std::int64_t>(due, 1, static_cast<std::int64_t>(std::ceil(timeScale())));
        scaledTicks_ += std::max<std::int64_t>(due, 1);
    }
    for (std::int64_t i = 0; i < ticks && !riders_.empty(); ++i) deliver();
    // The windows the riders changed paint now, in this wake-up, all in one pass: left to the
    // event loop, they would cost a second pass and another round of writes to the X server.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    if (!riders_.empty()) arm();
}

void SecondTick::deliver() {
    // A rider's timeout may start, stop or destroy riders. Those started now wait for the next tick.
    delivering_ = true;
    const std::size_t count = riders_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (TickTimer* rider = riders_[i]) rider->tick();
    delivering_ = false;
    std::erase(riders_, nullptr);
    if (riders_.empty()) timer_.stop();
}

TickTimer::TickTimer(QObject* parent) : QObject(parent) {
    connect(&own_, &QTimer::timeout, this, &TickTimer::fire);
}

TickTimer::~TickTimer() {
    stop();
}

void TickTimer::setInterval(int ms) {
    interval_ = ms;
    // As QTimer: a running timer starts its period anew.
    if (active_) start();
}

void TickTimer::start() {
    stop();
    active_ = true;
    if (sharesTick()) {
        ticksLeft_ = interval_ / 1000;
        riding_ = true;
        SecondTick::instance().add(this);
    } else {
        own_.start(scaledInterval(interval_));
    }
}

void TickTimer::start(int ms) {
    interval_ = ms;
    start();
}

void TickTimer::stop() {
    if (!active_) return;
    active_ = false;
    own_.stop();
    // After the application is gone (a timer of an object outliving it) there is nothing to leave.
    if (riding_ && shared) shared->remove(this);
    riding_ = false;
}

void TickTimer::tick() {
    if (--ticksLeft_ > 0) return;
    ticksLeft_ = interval_ / 1000;
    fire();
}

void TickTimer::fire() {
    if (singleShot_) stop();
    emit timeout();
}

} // namespace tlv
