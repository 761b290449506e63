#include "windows/clockhands.h"

#include <gtest/gtest.h>

namespace tlv {
namespace {

TEST(ClockHands, HourHandAtThreeHasItsTipRightAndTailLeft) {
    const HandLine hour = handLine(50, 50, 30, hourHandAngle(3, 0));
    EXPECT_EQ(hour.tip, (HandPoint{80, 50}));
    EXPECT_EQ(hour.tail, (HandPoint{44, 50}));
}

TEST(ClockHands, HalfPastTwelve) {
    const ClockGeometry g{50, 50, 40, 30, 45};
    const ClockHands hands = clockHands(g, 12, 30, 0);
    EXPECT_EQ(hands.minute.tip, (HandPoint{50, 90})); // straight down
    EXPECT_EQ(hands.minute.tail, (HandPoint{50, 42}));
    EXPECT_EQ(hands.second.tip, (HandPoint{50, 5}));
    // A quarter of the way from twelve to three: 15 degrees.
    EXPECT_EQ(hands.hour.tip, (HandPoint{58, 21}));
}

TEST(ClockHands, HoursWrapAtMidnightWithoutAJump) {
    const ClockGeometry g{100, 100, 90, 70, 95};
    EXPECT_EQ(clockHands(g, 0, 0, 0), clockHands(g, 12, 0, 0));
    EXPECT_EQ(clockHands(g, 0, 15, 0).hour, clockHands(g, 12, 15, 0).hour);
    // 23:59:59 sits one step before 0:00:00, not half a turn away.
    const ClockHands before = clockHands(g, 23, 59, 59);
    const ClockHands after = clockHands(g, 0, 0, 0);
    EXPECT_LE(std::abs(before.hour.tip.x - after.hour.tip.x), 1);
    EXPECT_LE(std::abs(before.hour.tip.y - after.hour.tip.y), 1);
}

} // namespace
} // namespace tlv
