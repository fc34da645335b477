/*
 * Checks what a failed result write does from the real Qt windows: an early exit from stage 6, an
 * exit from the registration and a stage time-out each show the planted fault's report, leave the
 * windows and files as they were, and write the line once the fault is mended. Each row picks a
 * fault from writeFaults(). The test registers, reaches the stage with the stage timers stopped,
 * plants the fault, then exits or lets the clock run out. A MessageAnswerer records and answers
 * every message box.
 */
#include "Application.h"
#include "ProgramDriver.h"
#include "TestAnswers.h"
#include "WriteFaults.h"

#include <QTest>

namespace zeltir::testing {

// What the Qt windows alone decide in a run: the POSIX writer's failures reported from the real
// windows. The runs themselves are in the window behaviour suite.
class ContestRunTest : public QObject
{
    Q_OBJECT

  private slots:
    // Run once for every row, answer derivation first, as the behaviour suite's main does.
    void initTestCase()
    {
        startAnswerDerivation();
        prepareApplication();
    }

    void failedWrite_data();
    void failedWrite();
};

// Stage 0 means the exit is from the registration window; byTimeOut runs the clock out instead of
// clicking "Выход"; fault indexes writeFaults(); tail is how the written line ends.
void ContestRunTest::failedWrite_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("byTimeOut");
    QTest::addColumn<int>("fault");
    QTest::addColumn<QStringList>("messagesBeforeReport");
    QTest::addColumn<QString>("tail");

    // Reaching stage 6 at 00:10:00 makes the exit message show that time and stage number.
    const QString exitMessage = QStringLiteral("Ваше время:00:10:00   Ваш этап №: 6");
    // Every known fault gets an early-exit row; the two rows below use only fault 0.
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
    // With the timers stopped, the clock changes only through setClock and tickClock.
    program.stopTimers();
    program.click(Window::Form1, "Button1");
    // Names "Г" and class "3" give the expected line its prefix "Г  3  " before the school.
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
    // An empty result means the fault cannot be made here, so the row is skipped.
    const auto planted = writeFault.plant(folder);
    if (!planted) {
        QSKIP("this machine cannot make the fault");
    }
    // Snapshots taken after planting; a failed write must leave the same regular files and the
    // same windows shown.
    const auto filesBefore = regularFiles(folder);
    const QStringList visible = program.visibleWindows();

    if (byTimeOut) {
        // One tick from 00:59:59 reaches the hour and ends the time.
        program.setClock(QStringLiteral("00:59:59"));
        program.tickClock(1);
    } else {
        program.click(window, "Button2");
    }
    const QStringList failure = messagesBeforeReport + QStringList{writeFault.report};
    QCOMPARE(answerer.texts(), failure);
    // The report comes last, after the messages the exit or time-out shows first.
    const MessageAnswerer::Message& report = answerer.messages.last();
    QCOMPARE(report.icon, QMessageBox::Critical);
    QCOMPARE(report.caption, zeltir::applicationTitle());
    QCOMPARE(report.buttons, QStringList{"OK"});
    QCOMPARE(program.visibleWindows(), visible);
    QVERIFY(regularFiles(folder) == filesBefore);

    // Cleared so the next attempt's messages are counted on their own.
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
    // A stage exit shows its exit message before ending; a registration exit shows none.
    QCOMPARE(answerer.messages.size(), stage > 0 ? 1 : 0);
    // resultLines turns the expected text into Windows-1251 bytes with CRLF endings.
    QCOMPARE(program.resultFile(school), resultLines({QStringLiteral("Г  3  ") + school + tail}));
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::ContestRunTest)
#include "ContestRunTest.moc"
