/*
 * Checks the two minute-timer predicates: ChimeDue, by minute of the hour and the setting text,
 * and EyeCareDue, by milliseconds of uptime.
 */
#include "core/minutetimers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tlv;

TEST(Chime, MinutesOfADayThatChimeForEachSetting) {
    struct Case {
        std::string bao;
        std::vector<int> minutes; // of every hour
    };
    // Only the exact texts one and half chime; wu, an empty text and the uppercase ONE never do,
    // so the match is case-sensitive.
    for (const Case& c :
         {Case{"one", {0}}, Case{"half", {0, 30}}, Case{"wu", {}}, Case{"", {}}, Case{"ONE", {}}}) {
        int chimes = 0;
        for (int minuteOfDay = 0; minuteOfDay < 24 * 60; ++minuteOfDay) {
            const int minute = minuteOfDay % 60;
            const bool due = ChimeDue(minute, c.bao);
            const bool expected = std::find(c.minutes.begin(), c.minutes.end(), minute) != c.minutes.end();
            EXPECT_EQ(due, expected) << c.bao << " at minute " << minute;
            chimes += due;
        }
        // Over a day each chiming minute comes 24 times, giving 24 chimes for one and 48 for half.
        EXPECT_EQ(chimes, static_cast<int>(24 * c.minutes.size())) << c.bao;
    }
}

TEST(EyeCare, ComesInTheMinuteOfEveryWholeHourOfUptime) {
    struct Case {
        std::uint32_t uptimeMs;
        bool due;
    };
    // Due only within the first 60 000 ms of each whole hour of uptime. UINT32_MAX ms is 1193
    // whole hours plus 167 295 ms, past that first minute, so it is not due.
    for (auto [uptime, due] :
         {Case{0, true}, Case{59'999, true}, Case{60'000, false}, Case{59 * 60'000 + 59'999, false},
          Case{60 * 60'000, true}, Case{3 * 3'600'000 + 30'000, true}, Case{3 * 3'600'000 + 60'000, false},
          Case{UINT32_MAX, false}})
        EXPECT_EQ(EyeCareDue(uptime), due) << uptime;
}
