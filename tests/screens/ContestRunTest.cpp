#include "Application.h"
#include "ProgramDriver.h"
#include "StageWindow.h"
#include "TestAnswers.h"
#include "WriteFaults.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace zeltir::testing {

// Contest runs on the real windows, from the title screen to the end of the program.
class ContestRunTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        startAnswerDerivation();
        prepareApplication();
    }

    void wholeRunWithTheMasterCode();
    void endings_data();
    void endings();
    void enterOrSpaceOnStageTwoPressesExit_data();
    void enterOrSpaceOnStageTwoPressesExit();
    void clockRunsInEveryStageTitle();
    void aSecondThatPassesDuringACheckIsCountedOnceRightAfterIt();
    void timeOut_data();
    void timeOut();
    void timeOutWhileExitMessageIsOpen();
    void failedWrite_data();
    void failedWrite();
};

namespace {

const QString kMaster = QString::fromStdString(masterCode());

} // namespace

void ContestRunTest::wholeRunWithTheMasterCode()
{
    ProgramDriver program;
    MessageAnswerer answerer;
    program.registerAndStart(QStringLiteral("Иванов, Петров"), QStringLiteral("7"),
                             QStringLiteral("12"));
    QCOMPARE(program.visibleWindows(), QStringList{"Form3"});
    QCOMPARE(program.title(Window::Form3), QStringLiteral("00:00:00"));

    // A wrong word, and Enter in the field, change nothing.
    const QString wrong = QString::fromStdString(nearMissOf(1));
    program.type(Window::Form3, "Edit1", wrong);
    program.click(Window::Form3, "Button1");
    program.pressKey(Window::Form3, "Edit1", Qt::Key_Return);
    QCOMPARE(program.visibleWindows(), QStringList{"Form3"});
    QCOMPARE(program.text(Window::Form3, "Edit1"), wrong);
    QVERIFY(answerer.messages.isEmpty());

    qobject_cast<QLineEdit*>(program.control(Window::Form3, "Edit1"))->clear();
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const QString name = QString::fromStdString(windowName(stageWindow(stage)));
        QCOMPARE(program.visibleWindows(), QStringList{name});
        program.type(stageWindow(stage), "Edit1", kMaster);
        program.click(stageWindow(stage), "Button1");
    }
    QCOMPARE(program.visibleWindows(), QStringList{"Form23"});
    const QString finishTime = program.text(Window::Form23, "Label1");
    QCOMPARE(finishTime, program.title(Window::Form3));

    QVERIFY(program.runUntilProgramEnds([&] { program.click(Window::Form23, "Button2"); }));
    QVERIFY(answerer.messages.isEmpty());
    QCOMPARE(program.resultFile(QStringLiteral("12")),
             resultLines({QStringLiteral("Иванов, Петров  7  12  Этап №Зельтир завершен  Время: ") +
                          finishTime + QStringLiteral(" досрочно")}));
}

void ContestRunTest::endings_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("line");

    // Stages are reached with the clock at 00:14:09 and left with it at 00:30:00.
    QTest::newRow("registration") << 0 << QStringList{}
                                  << QStringLiteral("А, Б  7  12 - Зельтир не начат");
    QTest::newRow("stage 1 at the start")
        << 1 << QStringList{QStringLiteral("Ваше время: 00:00:00   Ваш этап №: 1")}
        << QStringLiteral("А, Б  7  12  Этап №1  Время: 00:00:00 досрочно");
    QTest::newRow("stage 4: the time of leaving")
        << 4 << QStringList{QStringLiteral("Ваше время:00:30:00   Ваш этап №: 4")}
        << QStringLiteral("А, Б  7  12  Этап №4  Время: 00:30:00 досрочно");
    QTest::newRow("stage 5: the time of reaching")
        << 5 << QStringList{QStringLiteral("Ваше время:00:14:09   Ваш этап №: 5")}
        << QStringLiteral("А, Б  7  12  Этап №5  Время: 00:14:09 досрочно");
    QTest::newRow("stage 10: the time of leaving")
        << 10 << QStringList{QStringLiteral("Ваше время:00:30:00   Ваш этап №: 10")}
        << QStringLiteral("А, Б  7  12  Этап №10  Время: 00:30:00 досрочно");
    QTest::newRow("stage 20") << 20
                              << QStringList{QStringLiteral("Ваше время:00:14:09   Ваш этап №: 20")}
                              << QStringLiteral("А, Б  7  12  Этап №20  Время: 00:14:09 досрочно");
    QTest::newRow("finish") << 21 << QStringList{}
                            << QStringLiteral("А, Б  7  12  Этап №Зельтир завершен  Время: "
                                              "00:14:09 досрочно");
    QTest::newRow("title screen: nothing written") << -1 << QStringList{} << QString();
}

void ContestRunTest::endings()
{
    QFETCH(int, stage);
    QFETCH(QStringList, messages);
    QFETCH(QString, line);
    ProgramDriver program;
    MessageAnswerer answerer;
    program.stopTimers();

    Window leaveFrom = Window::Form1;
    if (stage >= 0) {
        program.click(Window::Form1, "Button1");
        program.type(Window::Form2, "Edit1", QStringLiteral("А, Б"));
        program.type(Window::Form2, "ComboBox1", QStringLiteral("7"));
        program.type(Window::Form2, "Edit2", QStringLiteral("12"));
        leaveFrom = Window::Form2;
    }
    if (stage >= 1) {
        program.click(Window::Form2, "Button1");
        program.reachStage(stage, QStringLiteral("00:14:09"));
        program.setClock(QStringLiteral("00:30:00"));
        leaveFrom = stage <= kStageCount ? stageWindow(stage) : Window::Form23;
    }
    const QStringList visible = program.visibleWindows();
    QCOMPARE(visible, QStringList{QString::fromStdString(windowName(leaveFrom))});

    QVERIFY(program.runUntilProgramEnds([&] { program.click(leaveFrom, "Button2"); }));
    QCOMPARE(answerer.texts(), messages);
    QCOMPARE(program.visibleWindows(), QStringList{});
    if (line.isNull()) {
        QCOMPARE(program.resultFiles(), QStringList{});
    } else {
        QCOMPARE(program.resultFiles(), QStringList{"res_loc_12.txt"});
        QCOMPARE(program.resultFile(QStringLiteral("12")), resultLines({line}));
    }
}

void ContestRunTest::enterOrSpaceOnStageTwoPressesExit_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Space") << Qt::Key_Space;
}

void ContestRunTest::enterOrSpaceOnStageTwoPressesExit()
{
    QFETCH(Qt::Key, key);
    ProgramDriver program;
    MessageAnswerer answerer;
    program.stopTimers();
    program.registerAndStart({}, {}, QStringLiteral("2"));
    program.reachStage(2, QStringLiteral("00:01:02"));
    FormWindow* stageTwo = program.window(Window::Form4);
    QVERIFY(QTest::qWaitForWindowActive(stageTwo));
    QCOMPARE(QApplication::focusWidget(), program.control(Window::Form4, "Button2"));

    QVERIFY(
        program.runUntilProgramEnds([&] { QTest::keyClick(QApplication::focusWidget(), key); }));
    QCOMPARE(answerer.texts(), QStringList{QStringLiteral("Ваше время:00:01:02   Ваш этап №: 2")});
    QCOMPARE(program.resultFile(QStringLiteral("2")),
             resultLines({QStringLiteral("    2  Этап №2  Время: 00:01:02 досрочно")}));
}

void ContestRunTest::clockRunsInEveryStageTitle()
{
    ProgramDriver program;
    // The timers run from creation: after their first tick no stage shows its designer title.
    program.passSeconds(1);
    for (int stage = 2; stage <= kStageCount; ++stage) {
        QVERIFY(program.title(stageWindow(stage)) !=
                QString::fromStdString(windowName(stageWindow(stage))));
    }

    program.stopTimers();
    program.registerAndStart({}, {}, {});
    program.reachStage(7, QStringLiteral("00:00:00"));
    program.setClock(QStringLiteral("00:42:17"));
    for (int stage = 1; stage <= kStageCount; ++stage) {
        qobject_cast<StageWindow*>(program.window(stageWindow(stage)))->Timer1Timer();
    }
    // Stage 1's tick advanced the clock; every other stage, shown or hidden, copied it.
    for (int stage = 2; stage <= kStageCount; ++stage) {
        QCOMPARE(program.title(stageWindow(stage)), QStringLiteral("00:42:18"));
    }
    QCOMPARE(program.visibleWindows(), QStringList{"Form9"});
}

void ContestRunTest::aSecondThatPassesDuringACheckIsCountedOnceRightAfterIt()
{
    // A check that takes 1.5 s on a slow processor, pressed 0.2 s after a tick.
    ProgramDriver program(std::chrono::milliseconds(1500));
    program.registerAndStart({}, {}, {});
    program.now += std::chrono::milliseconds(200);
    program.type(Window::Form3, "Edit1", kMaster);
    program.click(Window::Form3, "Button1");
    QCOMPARE(program.visibleWindows(), QStringList{"Form4"});
    QCOMPARE(program.title(Window::Form3), QStringLiteral("00:00:00"));

    program.wakeTimers();
    QCOMPARE(program.title(Window::Form3), QStringLiteral("00:00:01"));
    program.wakeTimers();
    QCOMPARE(program.title(Window::Form3), QStringLiteral("00:00:01"));
    // The next tick keeps its own schedule: due at 2 s, 0.3 s after the check ended.
    program.now += std::chrono::milliseconds(400);
    program.wakeTimers();
    QCOMPARE(program.title(Window::Form3), QStringLiteral("00:00:02"));
}

void ContestRunTest::timeOut_data()
{
    QTest::addColumn<bool>("stageFourClosed");
    QTest::addColumn<bool>("lastTickFromTimer");

    QTest::newRow("on stage 3") << false << false;
    QTest::newRow("after closing stage 4 with its close box, by the timer") << true << true;
}

void ContestRunTest::timeOut()
{
    QFETCH(bool, stageFourClosed);
    QFETCH(bool, lastTickFromTimer);
    ProgramDriver program;
    MessageAnswerer answerer;
    program.registerAndStart(QStringLiteral("Б"), QStringLiteral("9"), QStringLiteral("30"));
    const int stage = stageFourClosed ? 4 : 3;
    program.reachStage(stage, QStringLiteral("00:00:00"));
    if (stageFourClosed) {
        program.requestClose(Window::Form6);
        QCOMPARE(program.visibleWindows(), QStringList{});
        QVERIFY(answerer.messages.isEmpty());
    }
    const QStringList visible = program.visibleWindows();

    program.setClock(QStringLiteral("00:00:00"));
    program.tickClock(3599);
    QCOMPARE(program.title(Window::Form3), QStringLiteral("00:59:59"));
    QVERIFY(answerer.messages.isEmpty());
    QCOMPARE(program.resultFiles(), QStringList{});
    QCOMPARE(program.visibleWindows(), visible);

    // The timers go on ticking inside the time-out's messages.
    QString clockDuringMessages;
    answerer.whileOpen = [&](QMessageBox&) {
        if (answerer.messages.size() == 2) {
            program.passSeconds(1);
            clockDuringMessages = program.title(Window::Form3);
        }
    };
    QVERIFY(program.runUntilProgramEnds([&] {
        if (lastTickFromTimer) {
            program.passSeconds(1);
        } else {
            program.tickClock(1);
        }
    }));
    QCOMPARE(answerer.texts(),
             QStringList({QStringLiteral("Ваше время истекло!"),
                          QStringLiteral("Ваше время:00:00:00   Ваш этап №: %1").arg(stage)}));
    QCOMPARE(clockDuringMessages, QStringLiteral("01:00:01"));
    QCOMPARE(program.visibleWindows(), QStringList{});
    QCOMPARE(
        program.resultFile(QStringLiteral("30")),
        resultLines(
            {QStringLiteral("Б  9  30  Этап №%1  Время: 00:00:00    Время истекло!").arg(stage)}));
}

void ContestRunTest::timeOutWhileExitMessageIsOpen()
{
    ProgramDriver program;
    MessageAnswerer answerer;
    program.stopTimers();
    program.registerAndStart(QStringLiteral("В"), QStringLiteral("5"), QStringLiteral("8"));
    program.reachStage(5, QStringLiteral("00:40:00"));
    program.setClock(QStringLiteral("00:59:59"));
    bool exitMessageClosedItself = false;
    answerer.whileOpen = [&](QMessageBox& box) {
        if (answerer.messages.size() == 1) {
            program.tickClock(1);
            exitMessageClosedItself = !box.isVisible();
        }
    };

    QVERIFY(program.runUntilProgramEnds([&] { program.click(Window::Form7, "Button2"); }));
    QCOMPARE(answerer.texts(),
             QStringList({QStringLiteral("Ваше время:00:40:00   Ваш этап №: 5"),
                          QStringLiteral("Ваше время истекло!"),
                          QStringLiteral("Ваше время:00:40:00   Ваш этап №: 5")}));
    QVERIFY(exitMessageClosedItself);
    QCOMPARE(program.visibleWindows(), QStringList{});
    QCOMPARE(program.resultFile(QStringLiteral("8")),
             resultLines({QStringLiteral("В  5  8  Этап №5  Время: 00:40:00    Время истекло!")}));
}

void ContestRunTest::failedWrite_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("byTimeOut");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("messagesBeforeReport");
    QTest::addColumn<QString>("tail");

    const QString exitMessage = QStringLiteral("Ваше время:00:10:00   Ваш этап №: 6");
    for (int fault = 0; fault < static_cast<int>(writeFaults().size()); ++fault) {
        QTest::newRow(writeFaults()[fault].name)
            << 6 << false << fault << QStringList{exitMessage}
            << QStringLiteral("  Этап №6  Время: 00:10:00 досрочно");
    }
    QTest::newRow("registration exit: FolderInTheFilesPlace")
        << 0 << false << 0 << QStringList{} << QStringLiteral(" - Зельтир не начат");
    QTest::newRow("time-out: FolderInTheFilesPlace")
        << 6 << true << 0 << QStringList{QStringLiteral("Ваше время истекло!"), exitMessage}
        << QStringLiteral("  Этап №6  Время: 00:10:00    Время истекло!");
}

void ContestRunTest::failedWrite()
{
    QFETCH(int, stage);
    QFETCH(bool, byTimeOut);
    QFETCH(int, fault);
    QFETCH(QStringList, messagesBeforeReport);
    QFETCH(QString, tail);
    const WriteFault& writeFault = writeFaults()[static_cast<std::size_t>(fault)];
    const QString school = QString::fromStdString(writeFault.school);
    ProgramDriver program;
    MessageAnswerer answerer;
    program.stopTimers();
    program.click(Window::Form1, "Button1");
    program.type(Window::Form2, "Edit1", QStringLiteral("Г"));
    program.type(Window::Form2, "ComboBox1", QStringLiteral("3"));
    program.type(Window::Form2, "Edit2", school);
    Window window = Window::Form2;
    if (stage > 0) {
        program.click(Window::Form2, "Button1");
        program.reachStage(stage, QStringLiteral("00:10:00"));
        window = stageWindow(stage);
    }
    const std::filesystem::path folder = program.resultFolder().toStdString();
    const auto planted = writeFault.plant(folder);
    if (!planted) {
        QSKIP("this machine cannot make the fault");
    }
    const auto filesBefore = regularFiles(folder);
    const QStringList visible = program.visibleWindows();

    if (byTimeOut) {
        program.setClock(QStringLiteral("00:59:59"));
        program.tickClock(1);
    } else {
        program.click(window, "Button2");
    }
    const QStringList failure = messagesBeforeReport + QStringList{writeFault.report};
    QCOMPARE(answerer.texts(), failure);
    const MessageAnswerer::Message& report = answerer.messages.last();
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.caption, zeltir::applicationTitle());
    QCOMPARE(report.buttons, QStringList{"OK"});
    QCOMPARE(program.visibleWindows(), visible);
    QVERIFY(regularFiles(folder) == filesBefore);

    answerer.messages.clear();
    if (!planted->mend()) {
        // Nothing mends a name: "Выход" again fails the same way.
        program.click(window, "Button2");
        const QStringList again{messagesBeforeReport.last(), writeFault.report};
        QCOMPARE(answerer.texts(), again);
        return;
    }
    // "Выход" again, once the file can be written, writes the line once and ends the program.
    QVERIFY(program.runUntilProgramEnds([&] { program.click(window, "Button2"); }));
    QCOMPARE(answerer.messages.size(), stage > 0 ? 1 : 0);
    QCOMPARE(program.resultFile(school), resultLines({QStringLiteral("Г  3  ") + school + tail}));
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::ContestRunTest)
#include "ContestRunTest.moc"
