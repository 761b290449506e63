#pragma once
// One wake-up a second for all timed work whose period is a whole number of seconds: the clock's
// second hand, the gauges, the info bar, the minute timers. Each ran a timer of its own, phased by
// when it started, and woke the program on its own; idle, the cost of a wake-up (the scheduler,
// the X connection's reader thread, cold caches) is most of the program's CPU, not the work done
// in it.
#include <QObject>
#include <QTimer>

#include <cstdint>
#include <vector>

namespace tlv {

class TickTimer;

// The shared tick: fires just after each whole second of the wall clock while a TickTimer rides
// on it, so the clock's second hand moves on the second. When the program's clock runs fast
// (timeScale() above 1) it fires once per second of the program's time instead, catching up
// the seconds a late wake-up missed (at most one wall second of them).
class SecondTick : public QObject {
public:
    static SecondTick& instance();

    void add(TickTimer* timer);
    void remove(TickTimer* timer);
    bool running() const { return timer_.isActive(); }
    // Wall milliseconds until the next tick is due, counted from `wallMs` (ms since the epoch).
    static int msToNextSecond(std::int64_t wallMs);

private:
    SecondTick();
    void arm();
    void fire();
    void deliver();

    QTimer timer_;
    std::vector<TickTimer*> riders_;
    std::int64_t scaledStartMs_ = 0; // monotonic start of the fast clock's ticks
    std::int64_t scaledTicks_ = 0;   // ticks delivered since then
    bool delivering_ = false;
};

// A timer of the program's time with QTimer's interface. An interval of whole seconds rides on
// the shared SecondTick (its first timeout on the Nth whole second after start()); any other
// interval (a CPU gauge of 1.5 s, a test's 20 ms) runs a timer of its own. Intervals are in the
// program's milliseconds: a fast clock (timeScale()) shortens them here, not at the callers.
class TickTimer : public QObject {
    Q_OBJECT
public:
    explicit TickTimer(QObject* parent = nullptr);
    ~TickTimer() override;

    void setInterval(int ms);
    int interval() const { return interval_; }
    void setSingleShot(bool single) { singleShot_ = single; }
    void start();
    void start(int ms);
    void stop();
    bool isActive() const { return active_; }
    // Whether it rides on the shared second tick.
    bool sharesTick() const { return interval_ > 0 && interval_ % 1000 == 0; }

signals:
    void timeout();

private:
    friend class SecondTick;
    void tick();
    void fire();

    QTimer own_;
    int interval_ = 0;
    int ticksLeft_ = 0;
    bool active_ = false;
    bool riding_ = false; // on the shared tick
    bool singleShot_ = false;
};

} // namespace tlv
