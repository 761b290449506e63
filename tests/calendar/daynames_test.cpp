/*
 * Tests the weekday and star-sign names of given dates. Dates that do not exist give empty names.
 * StarNameToday reads today's date from the clock installed with setClock.
 */
#include "calendar/daynames.h"

#include "core/clock.h"

#include <gtest/gtest.h>

using namespace tlv;

TEST(WeekName, OneCharacterPerWeekday) {
    // 2024-09-01 was a Sunday.
    const char* want[] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(WeekName({2024, 9, 1 + i}), want[i]) << i;
    EXPECT_EQ(WeekName({2008, 8, 8}), "五");
    // 30 February does not exist, so the name is empty.
    EXPECT_EQ(WeekName({2023, 2, 30}), "");
}

TEST(StarName, SignBoundariesAreInclusive) {
    struct Sign {
        const char* name;
        int fromMonth, fromDay, toMonth, toDay;
    };
    const Sign signs[] = {
        {"魔蝎座", 12, 22, 1, 19}, {"水瓶座", 1, 20, 2, 18},   {"双鱼座", 2, 19, 3, 20},
        {"牧羊座", 3, 21, 4, 20},  {"金牛座", 4, 21, 5, 20},   {"双子座", 5, 21, 6, 21},
        {"巨蟹座", 6, 22, 7, 22},  {"狮子座", 7, 23, 8, 22},   {"处女座", 8, 23, 9, 22},
        {"天秤座", 9, 23, 10, 22}, {"天蝎座", 10, 23, 11, 21}, {"射手座", 11, 22, 12, 21},
    };
    // Both the first and the last day of each sign map to it; the 魔蝎座 row runs across the year
    // end, from 22 December to 19 January.
    for (const auto& s : signs) {
        EXPECT_EQ(StarName({2023, s.fromMonth, s.fromDay}), s.name) << s.fromMonth << '-' << s.fromDay;
        EXPECT_EQ(StarName({2023, s.toMonth, s.toDay}), s.name) << s.toMonth << '-' << s.toDay;
    }
    EXPECT_EQ(StarName({2024, 1, 1}), "魔蝎座");
    EXPECT_EQ(StarName({2024, 12, 31}), "魔蝎座");
    EXPECT_EQ(StarName({2024, 2, 29}), "双鱼座");
    EXPECT_EQ(StarName({2024, 7, 15}), "巨蟹座");
    // 29 February exists in 2024 and falls in 双鱼座; in 2023 it is no date and gives an empty name.
    EXPECT_EQ(StarName({2023, 2, 29}), "");
}

TEST(StarName, TodayComesFromTheProgramClock) {
    struct FixedClock final : Clock {
        LocalTime now() const override { return {{2008, 1, 20}, 12, 0, 0}; }
        std::uint32_t uptimeMs() const override { return 0; }
    } fixed;
    setClock(&fixed);
    EXPECT_EQ(StarNameToday(), "水瓶座");
    // Resets the global clock, so that later tests do not see the fixed one.
    setClock(nullptr);
}
