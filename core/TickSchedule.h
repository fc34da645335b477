#pragma once

#include <chrono>
#include <cstdint>

namespace zeltir {

// The due times of a periodic timer that counts its firings rather than the time passed: one
// every period from its start, on that schedule for good. A firing counts as a tick when a due
// time has passed since the last counted one, however late it comes, so the due times that pass
// while the thread is busy give one tick together, and the next due time after them gives its
// own tick on time.
class TickSchedule
{
  public:
    using Clock = std::chrono::steady_clock;

    TickSchedule(Clock::time_point start, Clock::duration period);

    // A firing of the timer at `now`: true when it counts as a tick.
    bool fire(Clock::time_point now);

    // The first due time after the last counted tick: when the timer should fire next.
    Clock::time_point nextDue() const { return start_ + (counted_ + 1) * period_; }

  private:
    Clock::time_point start_;
    Clock::duration period_;
    // The number of the last due time counted, 0 for the start.
    std::int64_t counted_ = 0;
};

} // namespace zeltir
