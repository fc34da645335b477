#include "Application.h"
#include "JpegDecoder.h"
#include "MessageWindow.h"
#include "PictureBox.h"
#include "PngDecoder.h"
#include "ProgramDriver.h"
#include "StageWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace zeltir::testing {

// The windows as built: names, sizes, frames, controls, focus, pictures and the message window.
class WindowSetTest : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase()
    {
        startAnswerDerivation();
        prepareApplication();
    }

    void windows_data();
    void windows();
    void otherWindowsAreBuiltOnceTheTitleScreenIsPainted();
    void otherWindowsAreBuiltWhenFirstAskedFor();
    void otherWindowsAreBuiltSoonEvenIfTheTitleScreenIsNeverPainted();
    void controls_data();
    void controls();
    void noTextIsClipped();
    void focusAndTabOrder_data();
    void focusAndTabOrder();
    void closeRequestOnWindowWithoutCloseBoxChangesNothing_data();
    void closeRequestOnWindowWithoutCloseBoxChangesNothing();
    void classBoxListAndCompletion_data();
    void classBoxListAndCompletion();
    void pastedLineBreakEndsTheText_data();
    void pastedLineBreakEndsTheText();
    void pictures_data();
    void pictures();
    void pictureLargerThanItsBoxIsScaledDown();
    void unreadableJpegGivesNoPicture();
    void pictureDecodedAheadIsTheSamePicture();
    void iconDecodesAsQtReadsIt();
    void messageWindow_data();
    void messageWindow();
    void applicationTitle_data();
    void applicationTitle();
    void onlyTheProgramsOwnFontsAreKnown();
};

void WindowSetTest::windows_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("closeBox");

    QTest::newRow("Form1") << 1 << QSize(854, 588) << QStringLiteral("Зельтир 2013") << false;
    QTest::newRow("Form2") << 2 << QSize(436, 159)
                           << QStringLiteral("Регистрация участника (команды)") << false;
    QTest::newRow("Form3") << 3 << QSize(854, 668) << QStringLiteral("00:00:00") << false;
    for (int number = 4; number <= 22; ++number) {
        const QString name = QStringLiteral("Form%1").arg(number);
        QTest::newRow(qPrintable(name)) << number << QSize(854, 668) << name << (number == 6);
    }
    QTest::newRow("Form23") << 23 << QSize(854, 668) << QStringLiteral("Зельтир завершен!")
                            << false;
}

void WindowSetTest::windows()
{
    QFETCH(int, number);
    QFETCH(QSize, clientSize);
    QFETCH(QString, title);
    QFETCH(bool, closeBox);
    ProgramDriver program;
    const Window name{number};
    FormWindow* window = program.window(name);

    QCOMPARE(window->objectName(), QString::fromStdString(windowName(name)));
    QCOMPARE(window->windowTitle(), title);
    QCOMPARE(window->size(), clientSize);
    QCOMPARE(window->minimumSize(), clientSize);
    QCOMPARE(window->maximumSize(), clientSize);
    QCOMPARE(window->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(window->font().pixelSize(), 11);
    QCOMPARE(window->palette().color(QPalette::Window), window->palette().color(QPalette::Button));

    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint) && flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(flags.testFlag(Qt::WindowCloseButtonHint), closeBox);
    QCOMPARE(flags.testFlag(Qt::WindowSystemMenuHint), closeBox);
    // Only the main window stands alone; the others are owned by it and stay off the taskbar.
    if (name == Window::Form1) {
        QCOMPARE(window->windowType(), Qt::Window);
        QCOMPARE(program.visibleWindows(), QStringList{QStringLiteral("Form1")});
    } else {
        QCOMPARE(window->windowType(), Qt::Dialog);
        QCOMPARE(window->parentWidget(), program.window(Window::Form1));
        QVERIFY(!window->isVisible());
        window->show();
    }

    const QRect desktop = window->screen()->virtualGeometry();
    QCOMPARE(window->frameGeometry().center(), desktop.center());
}

namespace {

// Keeps a window from being painted, as another window on top of it would.
class PaintSwallower : public QObject
{
  protected:
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

QTimer* buildRestTimer(const FormWindow* title)
{
    return title->findChild<QTimer*>(QStringLiteral("BuildRestTimer"));
}

qsizetype windowsOwnedBy(const FormWindow* mainWindow)
{
    return mainWindow->findChildren<FormWindow*>(Qt::FindDirectChildrenOnly).size();
}

} // namespace

void WindowSetTest::otherWindowsAreBuiltOnceTheTitleScreenIsPainted()
{
    ContestWindows windows;
    FormWindow* title = windows.window(Window::Form1);
    // Only the paint can have built them.
    buildRestTimer(title)->setInterval(3'600'000);
    windows.showMainWindow();
    QCOMPARE(windowsOwnedBy(title), 0);

    QVERIFY(QTest::qWaitForWindowExposed(title));
    QTRY_COMPARE(windowsOwnedBy(title), kWindowCount - 1);
    QVERIFY(!windows.window(Window::Form3)->isVisible());
}

void WindowSetTest::otherWindowsAreBuiltSoonEvenIfTheTitleScreenIsNeverPainted()
{
    ContestWindows windows;
    FormWindow* title = windows.window(Window::Form1);
    PaintSwallower hidden;
    title->installEventFilter(&hidden);
    windows.showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(title));
    QCoreApplication::processEvents();
    QCOMPARE(windowsOwnedBy(title), 0);

    QTimer* buildRest = buildRestTimer(title);
    QVERIFY(buildRest->isActive());
    QCOMPARE_LE(buildRest->interval(), 1000);
    buildRest->start(0);
    QTRY_COMPARE(windowsOwnedBy(title), kWindowCount - 1);
}

void WindowSetTest::otherWindowsAreBuiltWhenFirstAskedFor()
{
    ContestWindows windows;
    FormWindow* title = windows.window(Window::Form1);
    QCOMPARE(windowsOwnedBy(title), 0);

    FormWindow* registration = windows.window(Window::Form2);
    QCOMPARE(registration->objectName(), QStringLiteral("Form2"));
    QCOMPARE(windowsOwnedBy(title), kWindowCount - 1);
    QCOMPARE(windows.window(Window::Form2), registration);
}

void WindowSetTest::controls_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");

    const QColor plain;
    const auto row = [](int number, const char* control) {
        return &(QTest::newRow(qPrintable(QStringLiteral("Form%1.%2").arg(number).arg(control)))
                 << number << QString::fromLatin1(control));
    };
    *row(1, "Image1") << QRect(80, 56, 689, 457) << QString() << 11 << false << plain;
    *row(1, "Label1") << QRect(304, 8, 208, 33) << QStringLiteral("Зельтир 2013") << 27 << true
                      << QColor(Qt::red);
    *row(1, "Button1") << QRect(216, 529, 150, 33) << QStringLiteral("Регистрация") << 16 << true
                       << plain;
    *row(1, "Button2") << QRect(496, 529, 150, 33) << QStringLiteral("Выход") << 16 << true
                       << plain;
    *row(2, "Label1") << QRect(16, 8, 271, 13)
                      << QStringLiteral("Фамилия Имя (несколько участников через запятую)") << 11
                      << false << plain;
    *row(2, "Edit1") << QRect(16, 27, 401, 21) << QString() << 11 << false << plain;
    *row(2, "Label2") << QRect(16, 54, 29, 13) << QStringLiteral("Класс") << 11 << false << plain;
    *row(2, "ComboBox1") << QRect(16, 73, 66, 21) << QString() << 11 << false << plain;
    // Tahoma at 11 px is a pixel wider than the box here; the label grows from its left edge.
    *row(2, "Label3") << QRect(128, 54, 69, 13) << QStringLiteral("Номер школы") << 11 << false
                      << plain;
    *row(2, "Edit2") << QRect(128, 73, 121, 21) << QString() << 11 << false << plain;
    *row(2, "Button1") << QRect(112, 112, 100, 25) << QStringLiteral("Пройти зельтир") << 11
                       << false << plain;
    *row(2, "Button2") << QRect(240, 112, 100, 25) << QStringLiteral("Выход") << 11 << false
                       << plain;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const int number = stage + 2;
        *row(number, "Label1") << QRect(352, 8, stage <= 9 ? 112 : 127, 33)
                               << QStringLiteral("Этап №%1").arg(stage) << 27 << false
                               << QColor(Qt::red);
    }
    *row(3, "Image1") << QRect(20, 47, 810, 540) << QString() << 11 << false << plain;
    *row(3, "Label2") << QRect(20, 608, 213, 33) << QStringLiteral("Ключевое слово:") << 27 << false
                      << plain;
    *row(3, "Edit1") << QRect(239, 605, 484, 41) << QString() << 27 << false << QColor(Qt::blue);
    *row(3, "Button1") << QRect(740, 608, 90, 33) << QStringLiteral("Далее") << 16 << true << plain;
    *row(3, "Button2") << QRect(740, 8, 90, 33) << QStringLiteral("Выход") << 16 << true << plain;
    *row(23, "Image1") << QRect(20, 47, 810, 540) << QString() << 11 << false << plain;
    *row(23, "Label2") << QRect(20, 608, 250, 33) << QStringLiteral("Затраченное время:") << 27
                       << false << plain;
    *row(23, "Label1") << QRect(292, 608, 110, 33) << QStringLiteral("00:00:00") << 27 << false
                       << plain;
    *row(23, "Button2") << QRect(740, 8, 90, 33) << QStringLiteral("Выход") << 16 << true << plain;
}

void WindowSetTest::controls()
{
    QFETCH(int, number);
    QFETCH(QString, control);
    QFETCH(QRect, box);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    ProgramDriver program;
    const Window window{number};
    QWidget* widget = program.control(window, qPrintable(control));

    QCOMPARE(widget->geometry(), box);
    if (!text.isNull()) {
        QCOMPARE(program.text(window, qPrintable(control)), text);
    }
    QCOMPARE(widget->font().family(), QStringLiteral("Tahoma"));
    QCOMPARE(widget->font().pixelSize(), pixels);
    QCOMPARE(widget->font().bold(), bold);
    if (colour.isValid()) {
        QCOMPARE(widget->palette().color(widget->foregroundRole()), colour);
    }
    if (auto* label = qobject_cast<QLabel*>(widget); label && box.height() == 33) {
        QCOMPARE(label->alignment(), Qt::AlignCenter);
    }
}

void WindowSetTest::noTextIsClipped()
{
    ProgramDriver program;
    for (int number = 1; number <= kWindowCount; ++number) {
        FormWindow* window = program.window(Window{number});
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const int needed = label->fontMetrics().boundingRect(label->text()).width();
            QVERIFY2(needed <= label->contentsRect().width(), qPrintable(label->text()));
            QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->text()));
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin;
            QVERIFY2(needed <= button->width(), qPrintable(button->text()));
        }
    }
}

void WindowSetTest::focusAndTabOrder_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QStringList>("tabOrder");

    QTest::newRow("title") << 1 << QStringList{"Button1", "Button2"};
    QTest::newRow("registration") << 2
                                  << QStringList{"Edit1", "Edit2", "ComboBox1", "Button1",
                                                 "Button2"};
    QTest::newRow("stage 1") << 3 << QStringList{"Edit1", "Button1", "Button2"};
    QTest::newRow("stage 2: exit first") << 4 << QStringList{"Button2", "Button1", "Edit1"};
    QTest::newRow("stage 4") << 6 << QStringList{"Edit1", "Button1", "Button2"};
    QTest::newRow("stage 20") << 22 << QStringList{"Edit1", "Button1", "Button2"};
    QTest::newRow("finish") << 23 << QStringList{"Button2"};
}

void WindowSetTest::focusAndTabOrder()
{
    QFETCH(int, number);
    QFETCH(QStringList, tabOrder);
    ProgramDriver program;
    FormWindow* window = program.window(Window{number});
    window->present();
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Tab runs through the controls in order and wraps round to the first.
    for (const QString& expected : tabOrder + QStringList{tabOrder.first()}) {
        QWidget* control = program.control(Window{number}, qPrintable(expected));
        QWidget* focused = QApplication::focusWidget();
        QVERIFY2(focused == control || control->isAncestorOf(focused), qPrintable(expected));
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

void WindowSetTest::closeRequestOnWindowWithoutCloseBoxChangesNothing_data()
{
    QTest::addColumn<int>("number");

    QTest::newRow("title") << 1;
    QTest::newRow("registration") << 2;
    QTest::newRow("stage 1") << 3;
    QTest::newRow("stage 5") << 7;
    QTest::newRow("finish") << 23;
}

void WindowSetTest::closeRequestOnWindowWithoutCloseBoxChangesNothing()
{
    QFETCH(int, number);
    ProgramDriver program;
    MessageAnswerer answerer;
    FormWindow* window = program.window(Window{number});
    window->present();

    program.requestClose(Window{number});
    QVERIFY(window->isVisible());
    QVERIFY(answerer.messages.isEmpty());
    QVERIFY(program.resultFiles().isEmpty());
}

void WindowSetTest::classBoxListAndCompletion_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    QTest::newRow("1") << "1"
                       << "1";
    QTest::newRow("1 0") << "10"
                         << "10";
    QTest::newRow("1 2: no item") << "12"
                                  << "12";
    QTest::newRow("7") << "7"
                       << "7";
    QTest::newRow("a letter") << "a"
                              << "a";
    QTest::newRow("Cyrillic") << "Пятый"
                              << "Пятый";
}

void WindowSetTest::classBoxListAndCompletion()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    ProgramDriver program;
    auto* classBox = qobject_cast<QComboBox*>(program.control(Window::Form2, "ComboBox1"));
    QCOMPARE(classBox->count(), 0);

    // The list is filled when "Регистрация" is pressed, and its text stays empty.
    program.click(Window::Form1, "Button1");
    QStringList items;
    for (int index = 0; index < classBox->count(); ++index) {
        items << classBox->itemText(index);
    }
    QCOMPARE(items, QStringList({"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"}));
    QCOMPARE(classBox->currentText(), QString());

    program.type(Window::Form2, "ComboBox1", typed);
    QCOMPARE(classBox->currentText(), shown);
    QCOMPARE(classBox->lineEdit()->selectedText(), QString());
    // Enter keeps the text and adds nothing to the list.
    program.pressKey(Window::Form2, "ComboBox1", Qt::Key_Return);
    QCOMPARE(classBox->currentText(), shown);
    QCOMPARE(classBox->count(), 11);
}

void WindowSetTest::pastedLineBreakEndsTheText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");

    QTest::newRow("names, CR LF") << 2 << "Edit1"
                                  << "Иванов\r\nПетров"
                                  << "[Иванов]";
    QTest::newRow("school, LF") << 2 << "Edit2"
                                << "12\n13"
                                << "[12]";
    QTest::newRow("class, CR") << 2 << "ComboBox1"
                               << "7\r8"
                               << "[7]";
    QTest::newRow("answer, leading LF") << 3 << "Edit1"
                                        << "\nслово"
                                        << "[]";
    QTest::newRow("no line break") << 3 << "Edit1"
                                   << "слово"
                                   << "[слово]";
    const QString longNames(40000, u'я');
    QTest::newRow("no length limit") << 2 << "Edit1" << longNames << "[" + longNames + "]";
}

void WindowSetTest::pastedLineBreakEndsTheText()
{
    QFETCH(int, number);
    QFETCH(QString, field);
    QFETCH(QString, pasted);
    QFETCH(QString, result);
    ProgramDriver program;
    const Window window{number};
    program.type(window, qPrintable(field), QStringLiteral("[]"));
    program.pressKey(window, qPrintable(field), Qt::Key_Left);

    QApplication::clipboard()->setText(pasted);
    QWidget* control = program.control(window, qPrintable(field));
    auto* box = qobject_cast<QComboBox*>(control);
    QTest::keySequence(box ? box->lineEdit() : control, QKeySequence::Paste);
    QCOMPARE(program.text(window, qPrintable(field)), result);
}

void WindowSetTest::pictures_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");

    QTest::newRow("title") << 1 << "title.jpg" << QSize(689, 457);
    const QList<QSize> stageSizes{{676, 540}, {768, 407}, {768, 507}, {768, 316}, {768, 182},
                                  {586, 540}, {768, 432}, {583, 540}, {768, 287}, {768, 525},
                                  {768, 394}, {768, 273}, {768, 480}, {632, 540}, {768, 452},
                                  {768, 393}, {768, 430}, {768, 294}, {768, 100}, {768, 217}};
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const QString picture = QStringLiteral("stage%1.%2")
                                    .arg(stage, 2, 10, QLatin1Char('0'))
                                    .arg(stage == 1 ? "bmp" : "jpg");
        QTest::newRow(qPrintable(picture)) << stage + 2 << picture << stageSizes.at(stage - 1);
    }
    QTest::newRow("finish") << 23 << "finish.jpg" << QSize(810, 540);
}

void WindowSetTest::pictures()
{
    QFETCH(int, number);
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    ProgramDriver program;
    auto* box = qobject_cast<PictureBox*>(program.control(Window{number}, "Image1"));

    QCOMPARE(box->picture().size(), size);
    QCOMPARE(box->picture(), loadPicture(picture));
    if (number == 1) {
        QCOMPARE(box->pictureRect(), QRect(QPoint(0, 0), size));
    } else {
        const QPoint centred((810 - size.width()) / 2, (540 - size.height()) / 2);
        QCOMPARE(box->pictureRect(), QRect(centred, size));
    }
}

void WindowSetTest::pictureLargerThanItsBoxIsScaledDown()
{
    QWidget window;
    QImage wide(1620, 540, QImage::Format_RGB888);
    wide.fill(Qt::darkGreen);
    PictureBox box(wide, PictureBox::Placement::Centred, &window);
    box.setGeometry(20, 47, 810, 540);
    QCOMPARE(box.pictureRect(), QRect(0, 135, 810, 270));

    PictureBox clipped(wide, PictureBox::Placement::TopLeft, &window);
    clipped.setGeometry(80, 56, 689, 457);
    QCOMPARE(clipped.pictureRect(), QRect(0, 0, 1620, 540));
}

void WindowSetTest::unreadableJpegGivesNoPicture()
{
    // libjpeg's own error handler would end the process here.
    QFile stage(QStringLiteral(":/pictures/stage02.jpg"));
    QVERIFY(stage.open(QIODevice::ReadOnly));
    const QByteArray whole = stage.readAll();
    QVERIFY(!decodeJpeg(whole).isNull());
    QVERIFY(decodeJpeg(QByteArray("not a picture")).isNull());
    QVERIFY(decodeJpeg(QByteArray()).isNull());
}

void WindowSetTest::pictureDecodedAheadIsTheSamePicture()
{
    const QString name = QStringLiteral("stage05.jpg");
    const QImage decodedHere = loadPicture(name);
    QVERIFY(!decodedHere.isNull());

    decodePictureAhead(name);
    decodePictureAhead(name);
    QCOMPARE(loadPicture(name), decodedHere);
    QCOMPARE(loadPicture(name), decodedHere);
}

void WindowSetTest::iconDecodesAsQtReadsIt()
{
    QFile icon(QStringLiteral(":/pictures/icon.png"));
    QVERIFY(icon.open(QIODevice::ReadOnly));
    const QByteArray whole = icon.readAll();
    const QImage decoded = decodePng(whole);
    QCOMPARE(decoded.size(), QSize(32, 32));
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32),
             QImage(icon.fileName()).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(decodePng(whole.left(whole.size() / 2)).isNull());
    QVERIFY(decodePng(QByteArray("not a picture")).isNull());
    QVERIFY(decodePng(QByteArray()).isNull());
}

void WindowSetTest::messageWindow_data()
{
    QTest::addColumn<bool>("errorReport");
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("message, Enter") << false << Qt::Key_Return;
    QTest::newRow("message, Esc") << false << Qt::Key_Escape;
    QTest::newRow("message, Space") << false << Qt::Key_Space;
    QTest::newRow("error report, Esc") << true << Qt::Key_Escape;
}

void WindowSetTest::messageWindow()
{
    QFETCH(bool, errorReport);
    QFETCH(Qt::Key, key);
    ProgramDriver program;
    MessageAnswerer answerer;
    bool dismissedByKey = false;
    answerer.whileOpen = [&](QMessageBox& box) {
        QCOMPARE(box.windowModality(), Qt::ApplicationModal);
        QCOMPARE(box.parentWidget(), program.window(Window::Form1));
        QCOMPARE(box.defaultButton(), box.escapeButton());
        // Keys go where the keyboard sends them: to the focused button.
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
        dismissedByKey = !box.isVisible();
    };
    const QString text = QStringLiteral("Ваше время:00:14:09   Ваш этап №: 5");
    if (errorReport) {
        showErrorReport(text, program.window(Window::Form1));
    } else {
        showMessage(text, program.window(Window::Form1));
    }

    QCOMPARE(answerer.messages.size(), 1);
    const MessageAnswerer::Message& shown = answerer.messages.first();
    QCOMPARE(shown.caption, zeltir::applicationTitle());
    QCOMPARE(shown.text, text);
    QCOMPARE(shown.icon, errorReport ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(shown.buttons, QStringList{"OK"});
    QVERIFY(dismissedByKey);
}

void WindowSetTest::applicationTitle_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("title");

    QTest::newRow("plain") << "/usr/bin/zeltir"
                           << "zeltir";
    QTest::newRow("capitals after the first") << "/opt/ZELTIR"
                                              << "Zeltir";
    QTest::newRow("from the first dot on") << "/tmp/Zeltir.Test.exe"
                                           << "Zeltir";
    QTest::newRow("first letter kept") << "zELTIR.bin"
                                       << "zeltir";
    QTest::newRow("Cyrillic") << "/home/ЗЕЛЬТИР.exe"
                              << "Зельтир";
}

void WindowSetTest::applicationTitle()
{
    QFETCH(QString, executable);
    QFETCH(QString, title);
    QCOMPARE(zeltir::applicationTitle(executable), title);
}

void WindowSetTest::onlyTheProgramsOwnFontsAreKnown()
{
    // The system's fonts stay unread: reading them is most of what text costs at start-up. DejaVu
    // Sans is installed with the build's packages.
    const QStringList families = QFontDatabase::families();
    QVERIFY(families.contains(QStringLiteral("Tahoma")));
    QVERIFY(!families.contains(QStringLiteral("DejaVu Sans")));
}

} // namespace zeltir::testing

QTEST_MAIN(zeltir::testing::WindowSetTest)
#include "WindowSetTest.moc"
