#include "TickSchedule.h"

#include <gtest/gtest.h>
#include <vector>

namespace zeltir {
namespace {

using std::chrono::milliseconds;
using Clock = TickSchedule::Clock;

// A time the thread spends in one handler, in milliseconds from the timer's start.
struct BusySpell
{
    int from;
    int length;
};

// The ticks of a one-second timer within its first 19.5 s while the thread is busy in the given
// spells. The timer fires at its next due time, or, when that falls into a busy spell, as soon as
// the spell is over.
int ticksWithBusySpells(const std::vector<BusySpell>& spells)
{
    const Clock::time_point start{};
    TickSchedule schedule(start, std::chrono::seconds(1));
    int ticks = 0;
    for (;;) {
        Clock::time_point firing = schedule.nextDue();
        for (const BusySpell& spell : spells) {
            const Clock::time_point from = start + milliseconds(spell.from);
            if (firing >= from && firing < from + milliseconds(spell.length)) {
                firing = from + milliseconds(spell.length);
            }
        }
        if (firing > start + milliseconds(19500)) {
            return ticks;
        }
        ticks += schedule.fire(firing) ? 1 : 0;
    }
}

std::vector<BusySpell> everyFewSeconds(int from, int length, int every, int count)
{
    std::vector<BusySpell> spells;
    for (int spell = 0; spell < count; ++spell) {
        spells.push_back({from + spell * every, length});
    }
    return spells;
}

TEST(TickSchedule, DueTimesPassedWhileBusyGiveOneTickAndTheNextComesOnTime)
{
    const struct
    {
        const char* name;
        std::vector<BusySpell> spells;
        int ticks;
    } rows[]{
        {"never busy", {}, 19},
        // One due time in each spell: delivered late, and the next one 0.4 s later on time.
        {"0.9 s from 0.7 s after a tick, six times", everyFewSeconds(1700, 900, 3000, 6), 19},
        {"1.5 s over two due times", {{3700, 1500}}, 18},
        {"3.5 s over three due times", {{3200, 3500}}, 17},
        {"0.3 s of every 0.4 s", everyFewSeconds(0, 300, 400, 49), 19},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(ticksWithBusySpells(row.spells), row.ticks) << row.name;
    }
}

TEST(TickSchedule, AFiringBeforeTheDueTimeIsNoTickAndKeepsTheDueTime)
{
    const Clock::time_point start{};
    TickSchedule schedule(start, std::chrono::seconds(1));
    EXPECT_FALSE(schedule.fire(start + milliseconds(999)));
    EXPECT_EQ(schedule.nextDue(), start + milliseconds(1000));
    EXPECT_TRUE(schedule.fire(start + milliseconds(3700)));
    EXPECT_EQ(schedule.nextDue(), start + milliseconds(4000));
}

} // namespace
} // namespace zeltir
