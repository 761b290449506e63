#pragma once
// The one clock every timer rule, scheduler pass and date text asks, so tests can set the hour.
#include "text/date.h"

#include <cstdint>

namespace tlv {

struct LocalTime {
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
    // Milliseconds since the machine started, as an unsigned 32-bit count that wraps.
    virtual std::uint32_t uptimeMs() const = 0;
    Date today() const { return now().date; }
};

// The real clock: local wall time and CLOCK_BOOTTIME.
class SystemClock final : public Clock {
public:
    LocalTime now() const override;
    std::uint32_t uptimeMs() const override;
};

// The system clock running `scale` times as fast from the moment it is made: a day in 24 minutes
// at 60. For the soak bench, which watches the program through a whole day.
class ScaledClock final : public Clock {
public:
    explicit ScaledClock(double scale);
    LocalTime now() const override;
    std::uint32_t uptimeMs() const override;

private:
    double scale_;
    std::int64_t startMs_;      // wall time at creation, ms since the epoch
    std::uint32_t startUptime_; // machine uptime at creation
};

// The clock the program runs on; tests replace it with a fake.
Clock& clock();
void setClock(Clock* clock); // nullptr restores the system clock

// How much faster than the wall the program's time runs: 1, or in test and bench builds the
// number in TOLVANE_TIME_SCALE (read once, at the first call; 1..3600). Above 1 the program clock
// is a ScaledClock and every timer that counts the program's minutes, intervals and refreshes
// runs that much more often (scaledInterval).
double timeScale();
// A timer interval of the program's time in wall milliseconds: `ms` / timeScale(), at least 1.
int scaledInterval(int ms);

} // namespace tlv
