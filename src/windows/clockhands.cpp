/*
 * Turns the time of day into hand angles and each hand into pixel line ends; clockHands does both
 * for all three hands from the skin's centre and lengths.
 */
#include "windows/clockhands.h"

#include <algorithm>
#include <cmath>

namespace tlv {

namespace {

int roundHalfEven(double value) {
    // Clamping first keeps the cast to int defined, and nearbyint rounds halves to even under the
    // default rounding mode.
    return static_cast<int>(std::nearbyint(std::clamp(value, -1e9, 1e9)));
}

} // namespace

double minuteHandAngle(int minute) {
    return minute * kClockTurn / 60;
}

double hourHandAngle(int hour, int minute) {
    // The hour hand moves within the hour: 3:30 gives 3.5 × kClockTurn / 12, about 1.833.
    return (hour + minute / 60.0) * kClockTurn / 12;
}

double secondHandAngle(int second) {
    return second * kClockTurn / 60;
}

HandLine handLine(int centreX, int centreY, int length, double angle) {
    // Skins are outside data: a hand longer than any screen points the same way at this length.
    length = std::clamp(length, -kLongestHand, kLongestHand);
    const double s = std::sin(angle);
    const double c = std::cos(angle);
    HandLine line;
    // Screen y grows downward, so the tip subtracts the cosine: angle 0 and length 50 at (100,
    // 100) give tip (100, 50) and tail (100, 110).
    line.tip = {roundHalfEven(centreX + length * s), roundHalfEven(centreY - length * c)};
    line.tail = {roundHalfEven(centreX - length * s / 5), roundHalfEven(centreY + length * c / 5)};
    return line;
}

ClockHands clockHands(const ClockGeometry& g, int hour, int minute, int second) {
    return {handLine(g.centreX, g.centreY, g.minuteLength, minuteHandAngle(minute)),
            handLine(g.centreX, g.centreY, g.hourLength, hourHandAngle(hour, minute)),
            handLine(g.centreX, g.centreY, g.secondLength, secondHandAngle(second))};
}

} // namespace tlv
