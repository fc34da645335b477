/*
 * Decides which timer firings count as ticks.
 */
#include "TickSchedule.h"

namespace zeltir {

TickSchedule::TickSchedule(Clock::time_point start, Clock::duration period)
    : start_(start), period_(period)
{
}

bool TickSchedule::fire(Clock::time_point now)
{
    if (now < nextDue()) {
        return false;
    }
    // At 3.4 s with a 1 s period this is 3, so nextDue() is 4 s.
    counted_ = (now - start_) / period_;
    return true;
}

} // namespace zeltir
