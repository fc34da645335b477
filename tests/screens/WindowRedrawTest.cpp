#include "Application.h"
#include "PictureBox.h"
#include "ProgramDriver.h"

#include <QScreen>
#include <QTest>
#include <QWindow>

namespace zeltir::testing {

// A window draws its picture whenever it is shown, although it decodes the picture only for the
// showing and gives up the picture and its drawing buffer when it is hidden.
class WindowRedrawTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase() { prepareApplication(); }

    void pictureIsOnScreenEachTimeTheWindowIsShown_data();
    void pictureIsOnScreenEachTimeTheWindowIsShown();
};

namespace {

// What the window's picture box shows where its picture goes, as the platform has it on screen.
QImage onScreen(FormWindow* window, const PictureBox* box)
{
    const QRect where = box->pictureRect().translated(box->pos());
    return window->screen()
        ->grabWindow(window->winId(), where.x(), where.y(), where.width(), where.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

} // namespace

void WindowRedrawTest::pictureIsOnScreenEachTimeTheWindowIsShown_data()
{
    QTest::addColumn<int>("number");

    QTest::newRow("title") << 1;
    QTest::newRow("stage 1, a bitmap") << 3;
    QTest::newRow("stage 2") << 4;
    QTest::newRow("stage 20") << 22;
    QTest::newRow("finish") << 23;
}

void WindowRedrawTest::pictureIsOnScreenEachTimeTheWindowIsShown()
{
    QFETCH(int, number);
    ProgramDriver program;
    FormWindow* window = program.window(Window{number});
    const auto* box = qobject_cast<PictureBox*>(program.control(Window{number}, "Image1"));
    const QImage picture = box->picture().convertToFormat(QImage::Format_RGB32);
    QVERIFY(!picture.isNull());

    for (int showing = 1; showing <= 2; ++showing) {
        program.windows.behaviour().show(Window{number});
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTRY_COMPARE(onScreen(window, box), picture);
        program.windows.behaviour().hide(Window{number});
    }
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::WindowRedrawTest)
#include "WindowRedrawTest.moc"
