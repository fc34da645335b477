#include "Application.h"
#include "FormWindow.h"
#include "IoError.h"
#include "ProgramDriver.h"

#include <QTest>
#include <new>
#include <stdexcept>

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

namespace {

class FailingWindow : public FormWindow
{
  public:
    FailingWindow() : FormWindow(windowset::windowDesign(Window::Form2), nullptr) {}

    void press(const std::function<void()>& handler) { runHandler(handler); }
};

} // namespace

void ErrorReportTest::anyExceptionOfAHandlerIsReportedAndTheWindowStays_data()
{
    QTest::addColumn<std::function<void()>>("handler");
    QTest::addColumn<QString>("report");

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
    QFETCH(std::function<void()>, handler);
    QFETCH(QString, report);
    FailingWindow window;
    window.present();
    MessageAnswerer answerer;

    window.press(handler);
    QCOMPARE(answerer.texts(), QStringList{report});
    QCOMPARE(answerer.messages.first().icon, QMessageBox::Critical);
    QCOMPARE(answerer.messages.first().caption, applicationTitle());
    QCOMPARE(answerer.messages.first().buttons, QStringList{"OK"});
    QVERIFY(window.isVisible());
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::ErrorReportTest)
#include "ErrorReportTest.moc"
