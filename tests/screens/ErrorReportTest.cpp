/*
 * Checks that any exception thrown from stage 1's answer check is shown as a critical message box
 * with the application's title and a lone OK button, and that the stage window stays shown. Each
 * row pairs a thrown exception with its report: the error's text followed by a full stop. The
 * window set is built directly with a StageAnswers whose check runs the row's failure, so no
 * registration is needed.
 */
#include "Application.h"
#include "ContestWindows.h"
#include "IoError.h"
#include "ProgramDriver.h"

#include <QPushButton>
#include <QTest>
#include <new>
#include <stdexcept>

// Lets std::function be a QTest data column and be fetched back with QFETCH.
Q_DECLARE_METATYPE(std::function<void()>)

namespace zeltir::testing {

// A window whose handler fails: every failure is reported as a failed write is.
class ErrorReportTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void anyExceptionOfAHandlerIsReportedAndTheWindowStays_data();
    void anyExceptionOfAHandlerIsReportedAndTheWindowStays();
};

void ErrorReportTest::anyExceptionOfAHandlerIsReportedAndTheWindowStays_data()
{
    QTest::addColumn<std::function<void()>>("failure");
    QTest::addColumn<QString>("report");

    // The report gives the IoError's code as its number.
    QTest::newRow("I/O error") << std::function<void()>([] { throw IoError(kFileLocked); })
                               << QStringLiteral("I/O error 32.");
    QTest::newRow("runtime error")
        << std::function<void()>([] { throw std::runtime_error("no converter"); })
        << QStringLiteral("no converter.");
    QTest::newRow("out of memory") << std::function<void()>([] { throw std::bad_alloc(); })
                                   << QStringLiteral("std::bad_alloc.");
}

void ErrorReportTest::anyExceptionOfAHandlerIsReportedAndTheWindowStays()
{
    QFETCH(std::function<void()>, failure);
    QFETCH(QString, report);
    // The answer check of stage 1 fails as the case says.
    ContestWindows windows({}, StageAnswers(kAnswerTable, [failure](auto, auto, auto) {
                               failure();
                               return AnswerDigest{};
                           }));
    FormWindow& window = *windows.window(Window::Form3);
    window.present();
    // Made after the window is presented and before the click, so it catches the box the click
    // shows.
    MessageAnswerer answerer;

    QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QCOMPARE(answerer.texts(), QStringList{report});
    QCOMPARE(answerer.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(answerer.messages.first().caption, applicationTitle());
    QCOMPARE(answerer.messages.first().buttons, QStringList{"OK"});
    QVERIFY(window.isVisible());
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::ErrorReportTest)
#include "ErrorReportTest.moc"
