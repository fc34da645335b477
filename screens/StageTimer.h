#pragma once

#include "StageTicks.h"

#include <QTimer>

namespace zeltir {

// A stage window's timer "Timer1", running from its creation as windowset::StageTicks says: a
// precise one-shot QTimer slept until each due time. Its ticks come through the event queue.
class StageTimer : public QTimer
{
    Q_OBJECT

  public:
    explicit StageTimer(QObject* parent, windowset::TimeSource now = TickSchedule::Clock::now);

  signals:
    void tick();

  private:
    void wakeUp();

    windowset::StageTicks ticks_;
};

} // namespace zeltir
