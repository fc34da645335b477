/*
 * Checks with Qt Test the parts of the window set that rest on Qt: window flags and owners, when
 * the owned windows are built, label alignment and room for text, close requests, pasting, picture
 * decoding and placement, the message window, the title rule and the known fonts. Most tests build
 * a ProgramDriver, which lays out every window and shows the title screen. The building tests use
 * a bare ContestWindows with quick stage answers, so they can watch the owned windows come into
 * being. Data functions give one row per window or per case, and initTestCase prepares the shared
 * state once before every test.
 */
#include "Application.h"
#include "Controls.h"
#include "FormWindow.h"
#include "FramePlacement.h"
#include "MessageWindow.h"
#include "PictureBox.h"
#include "ProgramDriver.h"
#include "QtPicture.h"
#include "TestAnswers.h"
#include "WindowTable.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace zeltir::testing {

// What Qt alone decides of the windows: their flags and owners, when they are built, labels'
// alignment, pasting, the pictures' decoders and the message window. The windows' behaviour on
// every layer is the window behaviour suite's.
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
    void registrationPressedBeforeTheRestIsBuiltOpensIt();
    void otherWindowsAreBuiltSoonEvenIfTheTitleScreenIsNeverPainted();
    void frameGuessIsTheFrameTheseWindowsWereGiven();
    void labelsAreAlignedAsTheirKindSays();
    void noTextIsClipped();
    void closeRequestOnWindowWithoutCloseBoxChangesNothing_data();
    void closeRequestOnWindowWithoutCloseBoxChangesNothing();
    void pastedLineBreakEndsTheText_data();
    void pastedLineBreakEndsTheText();
    void pictures_data();
    void pictures();
    void pictureLargerThanItsBoxIsScaledDown();
    void unreadablePictureGivesNoPicture_data();
    void unreadablePictureGivesNoPicture();
    void pictureDecodedAheadIsThePicture();
    void iconDecodesAsQtReadsIt();
    void messageWindow_data();
    void messageWindow();
    void applicationTitle_data();
    void applicationTitle();
    void onlyTheProgramsOwnFontsAreKnown();
};

namespace {

QString name(std::string_view text)
{
    return qtText(text);
}

} // namespace

void WindowSetTest::windows_data()
{
    QTest::addColumn<int>("number");

    // One row per window, from 1 to kWindowCount, named as the window is, for example "Form1".
    for (int number = 1; number <= kWindowCount; ++number) {
        QTest::newRow(windowName(Window{number}).c_str()) << number;
    }
}

void WindowSetTest::windows()
{
    QFETCH(int, number);
    ProgramDriver program;
    const Window name{number};
    const windowset::WindowDesign design = windowset::windowDesign(name);
    // The close box and the system menu go together: the SystemMenuAndCloseBox frame sets both,
    // and every other frame sets neither.
    const bool closeBox = design.frame == windowset::Frame::SystemMenuAndCloseBox;
    FormWindow* window = program.window(name);

    // Sizes, titles, fonts and places are the behaviour suite's; here what Qt is told of them.
    QCOMPARE(window->objectName(), QString::fromStdString(windowName(name)));
    // Equal minimum and maximum sizes keep the window from being resized.
    QCOMPARE(window->minimumSize(), window->size());
    QCOMPARE(window->maximumSize(), window->size());
    QCOMPARE(window->findChildren<QTimer*>(QStringLiteral("Timer1")).size(),
             design.hasTimer ? 1 : 0);
    // Windows' button face, which a made contest's pictures have in their margins.
    QCOMPARE(window->palette().color(QPalette::Window), QColor(240, 240, 240));

    const Qt::WindowFlags flags = window->windowFlags();
    // CustomizeWindowHint turns off Qt's default decorations, so only the hints tested below
    // decide the title bar's buttons.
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
    }
}

namespace {

// Keeps a window from being painted, as another window on top of it would.
class PaintSwallower : public QObject
{
  protected:
    // True drops paint events before the window sees them; every other event passes.
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::Paint; }
};

QTimer* buildRestTimer(const ContestWindows& windows)
{
    return windows.findChild<QTimer*>(QStringLiteral("BuildRestTimer"));
}

// Counts only FormWindows that are direct children. Every other window is owned by the title
// screen, so a full build gives kWindowCount - 1.
qsizetype windowsOwnedBy(const FormWindow* mainWindow)
{
    return mainWindow->findChildren<FormWindow*>(Qt::FindDirectChildrenOnly).size();
}

} // namespace

void WindowSetTest::otherWindowsAreBuiltOnceTheTitleScreenIsPainted()
{
    ContestWindows windows({}, testing::quickStageAnswers());
    FormWindow* title = windows.window(Window::Form1);
    // Only the paint can have built them.
    buildRestTimer(windows)->setInterval(3'600'000);
    windows.showMainWindow();
    // Right after showing, before any paint, nothing is built yet.
    QCOMPARE(windowsOwnedBy(title), 0);

    QVERIFY(QTest::qWaitForWindowExposed(title));
    // QTRY_COMPARE runs the event loop until the paint has built the rest or the wait times out.
    QTRY_COMPARE(windowsOwnedBy(title), kWindowCount - 1);
    // Building the windows does not show them.
    QVERIFY(!windows.window(Window::Form3)->isVisible());
}

void WindowSetTest::otherWindowsAreBuiltSoonEvenIfTheTitleScreenIsNeverPainted()
{
    ContestWindows windows({}, testing::quickStageAnswers());
    FormWindow* title = windows.window(Window::Form1);
    PaintSwallower hidden;
    title->installEventFilter(&hidden);
    windows.showMainWindow();
    QVERIFY(QTest::qWaitForWindowExposed(title));
    QCoreApplication::processEvents();
    // The window is exposed but has never painted, so nothing is built yet.
    QCOMPARE(windowsOwnedBy(title), 0);

    QTimer* buildRest = buildRestTimer(windows);
    QVERIFY(buildRest->isActive());
    // The timer is the fallback and must fire within a second; start(0) fires it now instead of
    // waiting out that interval.
    QCOMPARE_LE(buildRest->interval(), 1000);
    buildRest->start(0);
    QTRY_COMPARE(windowsOwnedBy(title), kWindowCount - 1);
}

void WindowSetTest::otherWindowsAreBuiltWhenFirstAskedFor()
{
    ContestWindows windows({}, testing::quickStageAnswers());
    FormWindow* title = windows.window(Window::Form1);
    QCOMPARE(windowsOwnedBy(title), 0);

    // One lookup builds every other window at once, and a second lookup returns the same window
    // instead of building a new one.
    FormWindow* registration = windows.window(Window::Form2);
    QCOMPARE(registration->objectName(), QStringLiteral("Form2"));
    QCOMPARE(windowsOwnedBy(title), kWindowCount - 1);
    QCOMPARE(windows.window(Window::Form2), registration);
}

void WindowSetTest::registrationPressedBeforeTheRestIsBuiltOpensIt()
{
    ContestWindows windows({}, testing::quickStageAnswers());
    FormWindow* title = windows.window(Window::Form1);
    windows.showMainWindow();
    QCOMPARE(windowsOwnedBy(title), 0);

    // The click comes before any paint or timer has built Form2, so the click itself must build it
    // and then show it.
    QTest::mouseClick(title->findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    QVERIFY(windows.window(Window::Form2)->isVisible());
    QVERIFY(!title->isVisible());
}

void WindowSetTest::frameGuessIsTheFrameTheseWindowsWereGiven()
{
    ProgramDriver program;
    // The title screen is framed once shown; the windows shown after it are placed with its frame
    // until their own comes.
    const QMargins frame = frameMargins(*program.window(Window::Form1));
    QVERIFY(!frame.isNull());
    QCOMPARE(program.windows.frameGuess(), frame);
    // Another window set has seen no frame of its own yet.
    ContestWindows others({}, testing::quickStageAnswers());
    QCOMPARE(others.frameGuess(), QMargins());
}

void WindowSetTest::labelsAreAlignedAsTheirKindSays()
{
    // Places, sizes, texts, fonts and colours are the behaviour suite's; Qt's alignment is not.
    ProgramDriver program;
    for (int number = 1; number <= kWindowCount; ++number) {
        const Window window{number};
        const windowset::WindowDesign design = windowset::windowDesign(window);
        // Each window has exactly as many direct children as its design has controls, so no
        // control is missing and none is extra.
        QCOMPARE(program.window(window)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(),
                 qsizetype(design.controls.size()));
        for (const windowset::ControlDesign& control : design.controls) {
            const auto* label =
                qobject_cast<QLabel*>(program.control(window, qPrintable(name(control.name))));
            if (label) {
                // Centred labels are centred both ways; every other label is left-aligned and
                // centred vertically. Controls that are not labels are skipped, since qobject_cast
                // gives null for them.
                const Qt::Alignment alignment = control.kind == windowset::ControlKind::CentredLabel
                                                    ? Qt::AlignCenter
                                                    : Qt::AlignLeft | Qt::AlignVCenter;
                QVERIFY2(label->alignment() == alignment, qPrintable(label->text()));
            }
        }
    }
}

void WindowSetTest::noTextIsClipped()
{
    ProgramDriver program;
    for (int number = 1; number <= kWindowCount; ++number) {
        FormWindow* window = program.window(Window{number});
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const int needed = label->fontMetrics().boundingRect(label->text()).width();
            // contentsRect excludes the frame and margins, so the text must fit inside the area
            // the label draws in.
            QVERIFY2(needed <= label->contentsRect().width(), qPrintable(label->text()));
            QVERIFY2(label->fontMetrics().height() <= label->height(), qPrintable(label->text()));
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const int margin =
                button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
            // A button's text needs its advance plus the style's button margin on each side.
            const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin;
            QVERIFY2(needed <= button->width(), qPrintable(button->text()));
        }
    }
}

void WindowSetTest::closeRequestOnWindowWithoutCloseBoxChangesNothing_data()
{
    QTest::addColumn<int>("number");

    // Windows whose frame has no close box.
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
    program.windows.behaviour().show(Window{number});

    // The window must stay visible, with no message and no result file written.
    program.requestClose(Window{number});
    QVERIFY(window->isVisible());
    QVERIFY(answerer.messages.isEmpty());
    QVERIFY(program.resultFiles().isEmpty());
}

void WindowSetTest::pastedLineBreakEndsTheText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("result");

    // Each row types "[]" and moves the caret between the brackets, so the pasted text lands
    // inside them and stops at its first line break. For example, "Иванов\r\nПетров" gives
    // "[Иванов]", and a leading LF leaves "[]".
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
    // A combo box's editing happens in its line edit, so the shortcut goes there.
    QTest::keySequence(box ? box->lineEdit() : control, QKeySequence::Paste);
    QCOMPARE(program.text(window, qPrintable(field)), result);
}

namespace {

// The picture file in assets/, which the build packs into the content, as Qt's own readers
// decode it, beside the program's decoders.
QString assetPath(const QString& name)
{
    // ZELTIR_ASSETS_DIR is a string literal joined to "/" at compile time.
    return QStringLiteral(ZELTIR_ASSETS_DIR "/") + name;
}

QImage referencePicture(const QString& name)
{
    // Converted to RGB888 so the comparison sees pixels only and not the format each decoder
    // chose.
    return QImage(assetPath(name)).convertToFormat(QImage::Format_RGB888);
}

} // namespace

void WindowSetTest::pictures_data()
{
    QTest::addColumn<int>("number");

    for (int number = 1; number <= kWindowCount; ++number) {
        QTest::newRow(windowName(Window{number}).c_str()) << number;
    }
}

void WindowSetTest::pictures()
{
    QFETCH(int, number);
    ProgramDriver program;
    const windowset::WindowDesign design = windowset::windowDesign(Window{number});
    // A window whose design has no picture has no picture box at all.
    if (design.picture.name.empty()) {
        QVERIFY(program.window(Window{number})->findChild<PictureBox*>() == nullptr);
        return;
    }
    auto* box = qobject_cast<PictureBox*>(program.control(Window{number}, "Image1"));
    const QSize size(design.picture.width, design.picture.height);

    const QImage picture = box->picture();
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.convertToFormat(QImage::Format_RGB888),
             referencePicture(name(design.picture.name)));
    if (design.placement == windowset::PicturePlacement::TopLeft) {
        QCOMPARE(box->pictureRect(), QRect(QPoint(0, 0), size));
    } else {
        // Integer halves of the leftover room: a 689 × 457 picture in an 810 × 540 box sits at
        // (60, 41).
        const QPoint centred((box->width() - size.width()) / 2,
                             (box->height() - size.height()) / 2);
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
    // Scale factor min(810/1620, 540/540) = 0.5 gives 810 × 270, centred vertically at (540 − 270)
    // / 2 = 135.
    QCOMPARE(box.pictureRect(), QRect(0, 135, 810, 270));

    PictureBox clipped(wide, PictureBox::Placement::TopLeft, &window);
    clipped.setGeometry(80, 56, 689, 457);
    // A top-left picture is not scaled: it keeps 1620 × 540 inside a 689 × 457 box, which clips
    // it.
    QCOMPARE(clipped.pictureRect(), QRect(0, 0, 1620, 540));
}

void WindowSetTest::unreadablePictureGivesNoPicture_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<bool>("cut");

    // The picture code's own cases are its test; here a refused picture is a null image, not a
    // half-written one, and libjpeg's own error handler would end the process.
    for (const int stage : {1, 2}) {
        // Rows for the first two stage pictures, named by file.
        const QByteArray file(windowset::kStagePictures[stage - 1].name.data());
        QTest::newRow(file + ", whole") << stage << false;
        QTest::newRow(file + ", cut in half") << stage << true;
    }
}

void WindowSetTest::unreadablePictureGivesNoPicture()
{
    QFETCH(int, stage);
    QFETCH(bool, cut);
    const windowset::PictureFile& file = windowset::kStagePictures[stage - 1];
    QFile picture(assetPath(name(file.name)));
    QVERIFY(picture.open(QIODevice::ReadOnly));
    QByteArray bytes = picture.readAll();
    if (cut) {
        // Half the bytes. The decode must be null exactly when the file is cut, and whole when it
        // is not.
        bytes.truncate(bytes.size() / 2);
    }
    const QImage decoded = qtPicture(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), file.format);
    QCOMPARE(decoded.isNull(), cut);
}

void WindowSetTest::pictureDecodedAheadIsThePicture()
{
    // The fifth stage's picture, asked for ahead twice.
    const windowset::PictureFile& picture = windowset::kStagePictures[4];
    decodePictureAhead(picture);
    decodePictureAhead(picture);
    // The first load takes the decode begun ahead, the second decodes afresh.
    QCOMPARE(loadPicture(picture), referencePicture(name(picture.name)));
    QCOMPARE(loadPicture(picture), referencePicture(name(picture.name)));
}

void WindowSetTest::iconDecodesAsQtReadsIt()
{
    // With its alpha, which the window system lays on what lies below the icon.
    const QImage decoded = loadPicture(windowset::kIconPicture);
    // 32 × 32, compared in ARGB32 with Qt's own reading of the resource, so the alpha must match
    // too.
    QCOMPARE(decoded.size(), QSize(32, 32));
    QCOMPARE(decoded.convertToFormat(QImage::Format_ARGB32),
             QImage(QStringLiteral(":/pictures/icon.png")).convertToFormat(QImage::Format_ARGB32));
    QVERIFY(decoded.hasAlphaChannel());
}

void WindowSetTest::messageWindow_data()
{
    QTest::addColumn<bool>("errorReport");
    QTest::addColumn<Qt::Key>("key");

    // Enter, Esc and Space each close a plain message; the error report is checked with Esc.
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
        // The default button is also the escape button, so Enter and Esc land on the same button.
        QCOMPARE(box.defaultButton(), box.escapeButton());
        // Keys go where the keyboard sends them: to the focused button.
        QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key);
        // Records whether the key closed the message; otherwise the answerer's Enter would close
        // it, and the test would not know which did.
        dismissedByKey = !box.isVisible();
    };
    const QString text = QStringLiteral("Ваше время:00:14:09   Ваш этап №: 5");
    const FrameGuess frames;
    if (errorReport) {
        showErrorReport(text, program.window(Window::Form1), frames);
    } else {
        showMessage(text, program.window(Window::Form1), frames);
    }

    QCOMPARE(answerer.messages.size(), 1);
    const MessageAnswerer::Message& shown = answerer.messages.first();
    QCOMPARE(shown.caption, zeltir::applicationTitle());
    QCOMPARE(shown.text, text);
    // Only the error report has an icon, and both kinds have a single OK button.
    QCOMPARE(shown.icon, errorReport ? QMessageBox::Critical : QMessageBox::NoIcon);
    QCOMPARE(shown.buttons, QStringList{"OK"});
    QVERIFY(dismissedByKey);
}

void WindowSetTest::applicationTitle_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("title");

    // The rule's own cases are the window rules' test; here the file name is taken from the path.
    QTest::newRow("folder dropped") << "/usr/bin/zeltir"
                                    << "zeltir";
    QTest::newRow("dotted folder, Cyrillic name") << "/home/конкурс.2013/ЗЕЛЬТИР.exe"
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
    // The system's fonts stay unread: reading them is most of what text costs at start-up. Any
    // font the machine has besides the program's own would show up here, beside the generic
    // names Qt always lists.
    QStringList families = QFontDatabase::families();
    // Qt lists these generic names with or without any font files, so they are removed before the
    // comparison.
    families.removeIf([](const QString& family) {
        return QStringList{"Monospace", "Sans Serif", "Serif"}.contains(family);
    });
    QCOMPARE(families, QStringList{QStringLiteral("Tahoma")});
}

} // namespace zeltir::testing

// Creates the application object and runs each private slot in turn, with one run per row of its
// _data function.
QTEST_MAIN(zeltir::testing::WindowSetTest)
#include "WindowSetTest.moc"
