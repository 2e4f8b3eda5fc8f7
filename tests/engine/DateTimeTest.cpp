/*
 * Checks calendar dates, the spans between them, their conversion to Unix time and the wall clock
 * that a game can pin. The zone is set for the one test that depends on it.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include "engine/base/Error.h"
#include "support/ScopedVariable.h"

TEST(DateTime, ReadsEveryAcceptedFormAndWritesOne) {
    const std::pair<const char*, const char*> cases[] = {{"1900-1-1", "1900-01-01 00:00:00"},
                                                         {"2028/2/29 7:05:09", "2028-02-29 07:05:09"},
                                                         {"2027-01-04T09:00", "2027-01-04 09:00:00"},
                                                         {"1969-12-31 23:59:59", "1969-12-31 23:59:59"}};
    for (const auto& [text, written] : cases) EXPECT_EQ(DateTime::parse(text).toText(), written);
    // 2027 is no leap year, so its 29 February is refused, while that of 2028 is read above.
    for (const char* bad : {"", "soon", "2027-02-29", "2027-1", "2027-1-257", "2027-1-1 24:00:00", "2027-1-1 9",
                            "2027-1-1 9:00 PM", "2027-+1-1"})
        EXPECT_FALSE(DateTime::tryParse(bad)) << bad;
    EXPECT_THROW(DateTime(2027, 13, 1), Error);
}

TEST(DateTime, ArithmeticFollowsTheCalendar) {
    const DateTime evening(2027, 12, 31, 23, 30);
    // 23:30 and 31 minutes is 00:01 on the next day, which here also turns the year; `date()` then
    // drops the minute.
    EXPECT_EQ(evening.addMinutes(31).date(), DateTime(2028, 1, 1));
    EXPECT_EQ(evening.dayOfYear(), 365);
    EXPECT_EQ(evening.dayOfWeek(), 5);
    const TimeSpan span = DateTime(2028, 1, 2, 1, 33, 4) - evening;
    EXPECT_EQ(std::tuple(span.days(), span.hours(), span.minutes(), span.seconds()), std::tuple(1, 2, 3, 4));
    // The parts of a negative span are cut towards zero: -3 minutes and -4 seconds, not -4 minutes
    // and 56 seconds.
    EXPECT_EQ((-span).minutes(), -3);
}

TEST(DateTime, UnixTimeGoesThroughTheLocalZone) {
    // In a POSIX zone the sign is reversed: `CST-8` lies eight hours ahead of UTC.
    const ScopedVariable zone("TZ", "CST-8");
    EXPECT_EQ(DateTime::fromUnixSeconds(0), DateTime(1970, 1, 1, 8));
    EXPECT_EQ(DateTime(1970, 1, 1, 8).addSeconds(1.5).unixMilliseconds(), 1500);
}

TEST(WallClock, OnlyAPinnedClockFollowsTheGamesSteps) {
    const DateTime real = wallclock::now();
    // A million seconds is more than eleven days, so a clock that wrongly followed would pass the
    // one-day margin.
    wallclock::advance(1e6);
    EXPECT_LT(wallclock::now(), real.addDays(1));

    wallclock::pin(DateTime(2027, 1, 4, 9));
    // 3600 steps of a sixtieth make one minute, and the jump adds a day. The rounding of 1/60 must
    // not show in the sum.
    for (int step = 0; step < 3600; ++step) wallclock::advance(1.0 / 60);
    wallclock::jump(86400);
    EXPECT_EQ(wallclock::now(), DateTime(2027, 1, 5, 9, 1));
}
