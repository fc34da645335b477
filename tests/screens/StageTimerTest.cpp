#include "StageTimer.h"

#include "Application.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimerEvent>

namespace zeltir::testing {

// A stage timer on a clock of the test's own, woken as the event loop wakes it.
class StageTimerTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void sleepsUntilEachDueTimeOfItsScheduleAndTicksThroughTheEventQueue();
};

void StageTimerTest::sleepsUntilEachDueTimeOfItsScheduleAndTicksThroughTheEventQueue()
{
    const TickSchedule::Clock::time_point start{};
    TickSchedule::Clock::time_point now = start;
    QObject owner;
    auto* timer = new StageTimer(&owner, [&] { return now; });
    int ticks = 0;
    connect(timer, &StageTimer::tick, [&] { ++ticks; });
    QCOMPARE(timer->objectName(), QStringLiteral("Timer1"));
    QCOMPARE(timer->timerType(), Qt::PreciseTimer);
    QVERIFY(timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 1000);

    // When a wake-up ticks is the shared rule's; here, that Qt sleeps until the next due time
    // and delivers the tick afterwards.
    const struct
    {
        int wokenAtMs;
        int ticks;
        int sleepMs;
    } wakeUps[]{{1000, 1, 1000}, {1900, 1, 100}};
    for (const auto& wakeUp : wakeUps) {
        now = start + std::chrono::milliseconds(wakeUp.wokenAtMs);
        const int ticksBefore = ticks;
        QTimerEvent due(timer->timerId());
        QCoreApplication::sendEvent(timer, &due);
        // Not inside the wake-up: a handler that opens a message must not hold the timer up.
        QCOMPARE(ticks, ticksBefore);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(ticks, wakeUp.ticks);
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), wakeUp.sleepMs);
    }
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::StageTimerTest)
#include "StageTimerTest.moc"
