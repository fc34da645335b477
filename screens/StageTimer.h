#pragma once

#include <QElapsedTimer>
#include <QTimer>

namespace zeltir {

// A stage window's one-second timer "Timer1", running from its creation.
//
// Its ticks come through the event queue, so a tick handler that opens a message does not hold
// the timer up: later ticks still arrive inside that message, as they do for every other timer.
// A tick that fell due while the thread was busy is delivered once: Qt may hand such a timer two
// ticks back to back, and the second is dropped.
class StageTimer : public QTimer
{
    Q_OBJECT

  public:
    explicit StageTimer(QObject* parent);

  signals:
    void tick();

  private:
    void due();

    QElapsedTimer sinceLastTick_;
};

} // namespace zeltir
