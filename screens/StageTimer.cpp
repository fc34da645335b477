#include "StageTimer.h"

namespace zeltir {

StageTimer::StageTimer(QObject* parent) : QTimer(parent)
{
    setObjectName(QStringLiteral("Timer1"));
    // A coarse timer may fire up to 5 % early or late; the clock needs whole seconds.
    setTimerType(Qt::PreciseTimer);
    connect(this, &QTimer::timeout, this, &StageTimer::due);
    start(1000);
}

void StageTimer::due()
{
    if (sinceLastTick_.isValid() && sinceLastTick_.elapsed() < interval() / 2) {
        return;
    }
    sinceLastTick_.start();
    QMetaObject::invokeMethod(this, &StageTimer::tick, Qt::QueuedConnection);
}

} // namespace zeltir
