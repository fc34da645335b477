/*
 * Turns a toolkit timer's firings into ticks on a fixed schedule read from the injected clock, and
 * tells the layer how long to sleep.
 */
#include "StageTicks.h"

#include "WindowTable.h"

#include <algorithm>

namespace zeltir::windowset {

// now_ is declared before schedule_, so it is already set when the schedule reads its start time.
StageTicks::StageTicks(TimeSource now)
    : now_(std::move(now)), schedule_(now_(), std::chrono::milliseconds(kTimerIntervalMs))
{
}

bool StageTicks::wake()
{
    return schedule_.fire(now_());
}

std::chrono::milliseconds StageTicks::sleep() const
{
    // Rounding up keeps the timer from waking before the due time.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(schedule_.nextDue() - now_());
    return std::max(left, std::chrono::milliseconds(0));
}

} // namespace zeltir::windowset
