#include "core/clock.h"

#include <ctime>

namespace tlv {

LocalTime SystemClock::now() const {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::uint32_t SystemClock::uptimeMs() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    auto ms =
        static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<std::uint32_t>(ms);
}

namespace {
SystemClock systemClock;
Clock* current = &systemClock;
} // namespace

Clock& clock() {
    return *current;
}
void setClock(Clock* c) {
    current = c ? c : &systemClock;
}

} // namespace tlv
