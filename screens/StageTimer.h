#pragma once

#include "TickSchedule.h"

#include <QTimer>
#include <functional>

namespace zeltir {

// Where a stage timer reads the time: the steady clock, or a test's own clock.
using TimeSource = std::function<TickSchedule::Clock::time_point()>;

// A stage window's one-second timer "Timer1", running from its creation.
//
// It keeps its own schedule, a due time every second from its creation (TickSchedule): it wakes
// at the next due time, and a wake-up counts as a tick when a due time has passed since the last
// tick. Due times that pass while the thread is busy give one late tick, and the next tick still
// comes at its due time. Its ticks come through the event queue, so a tick handler that opens a
// message does not hold the timer up: later ticks still arrive inside that message.
class StageTimer : public QTimer
{
    Q_OBJECT

  public:
    explicit StageTimer(QObject* parent, TimeSource now = TickSchedule::Clock::now);

  signals:
    void tick();

  private:
    void wakeUp();
    void sleepUntilNextDue();

    TimeSource now_;
    TickSchedule schedule_;
};

} // namespace zeltir
