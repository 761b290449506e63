#pragma once
// The wall clock's milliseconds, for tests of timers that keep to its whole seconds.
#include <QTest>

#include <cstdint>
#include <ctime>

namespace tlv::test {

inline std::int64_t wallMs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Runs the event loop until the wall clock is about half-way through a second: a timer of a
// second started now would time out half-way through the seconds to come.
inline void waitForMidSecond() {
    while (wallMs() % 1000 < 450 || wallMs() % 1000 > 550) QTest::qWait(5);
}

} // namespace tlv::test
