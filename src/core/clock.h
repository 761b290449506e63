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

// The clock the program runs on; tests replace it with a fake.
Clock& clock();
void setClock(Clock* clock); // nullptr restores the system clock

} // namespace tlv
