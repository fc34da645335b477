/*
 * Checks ClockStep, which turns an HH:MM:SS reading into the next second's reading. It covers each
 * carry from seconds up to hours and the wrap from 99:59:59 to 00:00:00. It also checks that
 * stepping from kClockStart reaches kTimeLimit on exactly the 3600th step.
 */
#include "ClockText.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

struct ClockCase
{
    const char* before;
    const char* after;
};

// Names each parameterised case by its starting reading in gtest output.
void PrintTo(const ClockCase& step, std::ostream* out)
{
    *out << step.before;
}

class ClockStepTest : public ::testing::TestWithParam<ClockCase>
{
};

TEST_P(ClockStepTest, AdvancesOneSecondWithCarries)
{
    EXPECT_EQ(ClockStep(GetParam().before), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Carries, ClockStepTest,
    ::testing::Values(ClockCase{"00:00:00", "00:00:01"}, ClockCase{"00:00:09", "00:00:10"},
                      ClockCase{"00:00:59", "00:01:00"}, ClockCase{"00:09:59", "00:10:00"},
                      ClockCase{"00:59:59", "01:00:00"}, ClockCase{"09:59:59", "10:00:00"},
                      ClockCase{"01:00:00", "01:00:01"}, ClockCase{"99:59:59", "00:00:00"},
                      // Only the first eight characters are read.
                      ClockCase{"00:00:05 and more", "00:00:06"}));

TEST(ClockStep, CountsAnHourInThirtySixHundredSteps)
{
    std::string clock(kClockStart);
    // None of steps 1 to 3599 may reach the limit; the EXPECT after the loop shows that only the
    // next step does.
    for (int tick = 1; tick < 3600; ++tick) {
        clock = ClockStep(clock);
        ASSERT_NE(clock, kTimeLimit) << "after " << tick << " steps";
    }
    EXPECT_EQ(clock, "00:59:59");
    EXPECT_EQ(ClockStep(clock), kTimeLimit);
}

} // namespace
} // namespace zeltir
