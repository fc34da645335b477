// When a stage timer ticks, on a clock of the test's own.

#include "StageTicks.h"

#include <gtest/gtest.h>

namespace zeltir::windowset {
namespace {

using std::chrono::milliseconds;

TEST(StageTicksTest, EachDueTimeGivesATickHoweverLateAndTheTimerSleepsUntilTheNext)
{
    const TickSchedule::Clock::time_point start{};
    TickSchedule::Clock::time_point now = start;
    StageTicks ticks([&] { return now; });
    EXPECT_EQ(ticks.sleep(), milliseconds(1000));

    const struct
    {
        int wokenAtMs;
        bool tick;
        int sleepMs;
    } wakeUps[]{
        {1000, true, 1000}, // on time
        {4700, true, 300},  // late past three due times: one tick, and the next due time kept
        {4900, false, 100}, // woken early: no tick
        {5000, true, 1000}, {6000, true, 1000},
    };
    for (const auto& wakeUp : wakeUps) {
        now = start + milliseconds(wakeUp.wokenAtMs);
        EXPECT_EQ(ticks.wake(), wakeUp.tick) << wakeUp.wokenAtMs;
        EXPECT_EQ(ticks.sleep(), milliseconds(wakeUp.sleepMs)) << wakeUp.wokenAtMs;
    }
    // A due time passed while the thread was busy: the timer wakes at once.
    now = start + milliseconds(7600);
    EXPECT_EQ(ticks.sleep(), milliseconds(0));
}

} // namespace
} // namespace zeltir::windowset
