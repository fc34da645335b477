#include "StageTimer.h"

#include <algorithm>

namespace zeltir {

StageTimer::StageTimer(QObject* parent, TimeSource now)
    : QTimer(parent), now_(std::move(now)), schedule_(now_(), std::chrono::seconds(1))
{
    setObjectName(QStringLiteral("Timer1"));
    setSingleShot(true);
    // A coarse timer may fire up to 5 % early or late; the clock needs whole seconds.
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, &StageTimer::wakeUp);
    sleepUntilNextDue();
}

void StageTimer::wakeUp()
{
    if (schedule_.fire(now_())) {
        QMetaObject::invokeMethod(this, &StageTimer::tick, Qt::QueuedConnection);
    }
    sleepUntilNextDue();
}

void StageTimer::sleepUntilNextDue()
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(schedule_.nextDue() - now_());
    start(std::max(left, std::chrono::milliseconds(0)));
}

} // namespace zeltir
