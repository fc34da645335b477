#pragma once

#include "TickSchedule.h"

#include <chrono>
#include <functional>

namespace zeltir::windowset {

// Where the stage timers read the time: the steady clock, or a test's own clock.
using TimeSource = std::function<TickSchedule::Clock::time_point()>;

// A stage window's timer Timer1 as every layer runs it: a due time every kTimerIntervalMs from
// its creation, on that schedule for good (TickSchedule). The layer sleeps a one-shot timer of
// its toolkit for sleep(); when it fires, the layer calls wake(), sleeps it again and only then
// runs a tick, so that a tick handler that opens a message does not hold the timer up: later
// ticks still come inside that message. Due times that pass while the thread is busy give one
// late tick, and the next tick still comes at its due time.
class StageTicks
{
  public:
    explicit StageTicks(TimeSource now);

    // The layer's timer has fired: true when this counts as a tick.
    bool wake();
    // How long the layer's timer sleeps from now until the next due time; 0 when it is past.
    std::chrono::milliseconds sleep() const;

  private:
    TimeSource now_;
    TickSchedule schedule_;
};

} // namespace zeltir::windowset
