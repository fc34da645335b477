#include "Application.h"
#include "ClockText.h"
#include "ProgramDriver.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

namespace zeltir::testing {

// The contest clock on Qt's real timers.
class StageTimerTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void tickDueWhileTheThreadWasBusyComesOnce();
};

void StageTimerTest::tickDueWhileTheThreadWasBusyComesOnce()
{
    ProgramDriver program;
    auto* clockTimer = program.window(Window::Form3)->findChild<QTimer*>(QStringLiteral("Timer1"));
    // Another one-second timer that falls due in the same round as the clock's, just before it,
    // and blocks the thread for 3.5 s on its second tick. Qt then hands the clock's timer two
    // ticks back to back.
    QTimer busy;
    busy.setTimerType(Qt::PreciseTimer);
    int busyTicks = 0;
    QString clockBeforeBlock;
    QElapsedTimer sinceBlock;
    connect(&busy, &QTimer::timeout, [&] {
        if (++busyTicks == 2) {
            clockBeforeBlock = program.title(Window::Form3);
            QThread::msleep(3500);
            sinceBlock.start();
        }
    });
    busy.start(1000);
    clockTimer->start();

    QTRY_VERIFY_WITH_TIMEOUT(sinceBlock.isValid() && sinceBlock.elapsed() >= 300, 10000);
    QCOMPARE(program.title(Window::Form3),
             QString::fromStdString(ClockStep(clockBeforeBlock.toStdString())));
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::StageTimerTest)
#include "StageTimerTest.moc"
