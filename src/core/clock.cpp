/*
 * Turns the kernel's clocks into the program's LocalTime and uptime, and picks the Clock the rest
 * of the program reads. clock() settles lazily on the system clock, or on a ScaledClock when
 * timeScale() is above 1; setClock swaps it. The scale is read once and cached, so every later
 * call agrees.
 */
#include "core/clock.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace tlv {

namespace {

// The precise wall clock: time() reads the kernel's coarse clock, which lags up to a timer
// interrupt (several ms) behind and would give the second tick, which comes 1 ms after the
// second begins, the second before.
std::int64_t wallMs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    // Seconds and the whole milliseconds of the nanoseconds, both as ms: 12 s and 345678901 ns
    // give 12345.
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

LocalTime localTimeAt(std::int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return {{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday}, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

} // namespace

LocalTime SystemClock::now() const {
    return localTimeAt(wallMs());
}

std::uint32_t SystemClock::uptimeMs() const {
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    auto ms =
        static_cast<std::uint64_t>(ts.tv_sec) * 1000u + static_cast<std::uint64_t>(ts.tv_nsec) / 1000000u;
    // Cut to 32 bits, so the count wraps after about 49.7 days.
    return static_cast<std::uint32_t>(ms);
}

namespace {

double readTimeScale() {
#ifdef TOLVANE_TIME_SCALE_OPTION
    if (const char* text = std::getenv("TOLVANE_TIME_SCALE")) {
        const double scale = std::strtod(text, nullptr);
        if (scale >= 1 && scale <= 3600) return scale;
        std::fprintf(stderr, "tolvane: TOLVANE_TIME_SCALE must be 1..3600, not \"%s\"\n", text);
    }
#endif
    return 1;
}

SystemClock systemClock;

Clock& startingClock() {
    if (timeScale() == 1) return systemClock;
    static ScaledClock scaled(timeScale());
    return scaled;
}

Clock* current = nullptr;

} // namespace

ScaledClock::ScaledClock(double scale)
    : scale_(scale), startMs_(wallMs()), startUptime_(SystemClock().uptimeMs()) {}

LocalTime ScaledClock::now() const {
    const auto elapsed = static_cast<double>(wallMs() - startMs_);
    // At scale 60, 10 s of wall time after creation reads as 600 s after it.
    return localTimeAt(startMs_ + static_cast<std::int64_t>(elapsed * scale_));
}

std::uint32_t ScaledClock::uptimeMs() const {
    // Unsigned subtraction keeps the elapsed time right across a wrap of the 32-bit uptime.
    const std::uint32_t elapsed = SystemClock().uptimeMs() - startUptime_;
    return startUptime_ + static_cast<std::uint32_t>(static_cast<double>(elapsed) * scale_);
}

Clock& clock() {
    if (!current) current = &startingClock();
    return *current;
}
void setClock(Clock* c) {
    current = c ? c : &startingClock();
}

double timeScale() {
    static const double scale = readTimeScale();
    return scale;
}

int scaledInterval(int ms) {
    if (ms <= 0 || timeScale() == 1) return ms;
    // At scale 60 a 60000 ms interval becomes 1000 ms; a 30 ms one would come to 0 and is raised
    // to 1.
    return std::max(1, static_cast<int>(ms / timeScale()));
}

} // namespace tlv
