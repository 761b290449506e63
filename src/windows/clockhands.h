#pragma once
// Where the clock's three hands lie: angles from the time of day and the two line ends of a hand.
// Plain logic; the clock window draws the lines.
namespace tlv {

// The value the clock turns by for one full circle (a little less than 2π, as the skins expect).
inline constexpr double kClockTurn = 6.28318;

// Angles in radians, clockwise from twelve o'clock. Hours run 0..23.
double minuteHandAngle(int minute);
double hourHandAngle(int hour, int minute);
double secondHandAngle(int second);

struct HandPoint {
    int x = 0;
    int y = 0;
    bool operator==(const HandPoint&) const = default;
};

// A hand is two lines from the centre: to the tip at its length, and to a short tail of a fifth
// of its length pointing the other way. Halves round to the even neighbour.
struct HandLine {
    HandPoint tip;
    HandPoint tail;
    bool operator==(const HandLine&) const = default;
};

// Lengths beyond ±kLongestHand count as that long.
inline constexpr int kLongestHand = 65536;
HandLine handLine(int centreX, int centreY, int length, double angle);

// The three hands in drawing order: minutes, hours, seconds.
struct ClockHands {
    HandLine minute;
    HandLine hour;
    HandLine second;
    bool operator==(const ClockHands&) const = default;
};

struct ClockGeometry {
    int centreX = 0;
    int centreY = 0;
    int minuteLength = 0;
    int hourLength = 0;
    int secondLength = 0;
};

ClockHands clockHands(const ClockGeometry& geometry, int hour, int minute, int second);

} // namespace tlv
