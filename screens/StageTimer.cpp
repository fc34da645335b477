#include "StageTimer.h"

namespace zeltir {

StageTimer::StageTimer(QObject* parent, windowset::TimeSource now)
    : QTimer(parent), ticks_(std::move(now))
{
    setObjectName(QStringLiteral("Timer1"));
    setSingleShot(true);
    // A coarse timer may fire up to 5 % early or late; the clock needs whole seconds.
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, &StageTimer::wakeUp);
    start(ticks_.sleep());
}

void StageTimer::wakeUp()
{
    const bool tick = ticks_.wake();
    start(ticks_.sleep());
    if (tick) {
        QMetaObject::invokeMethod(this, &StageTimer::tick, Qt::QueuedConnection);
    }
}

} // namespace zeltir
