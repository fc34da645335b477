/*
 * Drives the Qt window set as a participant would: clicks and typed characters become Qt events
 * sent to named controls. The stage timers read `now`, a clock the driver alone advances. The
 * constructor points result files at the driver's own folder and wraps the answer check so each
 * check adds checkTime to `now` and runs failNextCheck once. Time moves either by passSeconds,
 * which steps `now` and wakes active timers, or by setClock and tickClock after stopTimers.
 * MessageAnswerer records every message box shown and presses Return on it.
 */
#include "ProgramDriver.h"

#include "FormWindow.h"
#include "ResultLine.h"
#include "TestAnswers.h"
#include "Windows1251.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <utility>

namespace zeltir::testing {

ProgramDriver::ProgramDriver(windowset::Display display)
    : windows(
          ResultFileOptions{folder.path().toStdString(), std::chrono::milliseconds(200)},
          StageAnswers(quickAnswerTable(),
                       [this](auto text, auto salt, auto cost) {
                           // Each check costs checkTime on the test clock, as a slow processor
                           // would make it.
                           now += checkTime;
                           if (failNextCheck) {
                               // std::exchange clears failNextCheck before calling it, so it
                               // affects one check only, even when it throws.
                               std::exchange(failNextCheck, {})();
                           }
                           return deriveAnswerDigest(text, salt, cost);
                       }),
          [this] { return now; }, display)
{
    windows.showMainWindow();
}

QWidget* ProgramDriver::control(Window window, const char* name) const
{
    // Only direct children are searched; a missing control stops the run with qFatal instead of
    // returning null.
    auto* found =
        this->window(window)->findChild<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!found) {
        qFatal("%s has no control %s", windowName(window).c_str(), name);
    }
    return found;
}

QString ProgramDriver::text(Window window, const char* name) const
{
    QWidget* widget = control(window, name);
    // Tried in turn: line edit, combo box (its current text), label, then button.
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        return edit->text();
    }
    if (auto* box = qobject_cast<QComboBox*>(widget)) {
        return box->currentText();
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        return label->text();
    }
    return qobject_cast<QAbstractButton*>(widget)->text();
}

QStringList ProgramDriver::visibleWindows() const
{
    QStringList visible;
    for (int number = 1; number <= kWindowCount; ++number) {
        if (window(Window{number})->isVisible()) {
            visible << QString::fromStdString(windowName(Window{number}));
        }
    }
    return visible;
}

void ProgramDriver::click(Window window, const char* button) const
{
    QWidget* widget = control(window, button);
    // A hidden button fails the test and is not clicked.
    QVERIFY2(widget->isVisible(), button);
    QTest::mouseClick(widget, Qt::LeftButton);
}

namespace {

// The widget that takes the keyboard for a control: an editable combo box types into its field.
QWidget* keyboardTarget(QWidget* control)
{
    // An editable combo box types into its line edit; a fixed one takes the keys itself.
    if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit()) {
        return box->lineEdit();
    }
    return control;
}

} // namespace

void ProgramDriver::type(Window window, const char* field, const QString& text) const
{
    // QTest::keyClicks rejects Cyrillic; a key event carrying the text is what a keyboard sends.
    QWidget* target = keyboardTarget(control(window, field));
    for (const QChar character : text) {
        // Key_unknown with the character as text makes the widget insert the text without a key
        // code.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QApplication::sendEvent(target, &release);
    }
}

void ProgramDriver::pressKey(Window window, const char* control, Qt::Key key) const
{
    QTest::keyClick(keyboardTarget(this->control(window, control)), key);
}

void ProgramDriver::requestClose(Window window) const
{
    // The platform delivers a window manager's close request to the native window.
    QCloseEvent request;
    // The close event goes to the QWindow, not the widget, as a platform close request does.
    QApplication::sendEvent(this->window(window)->windowHandle(), &request);
}

void ProgramDriver::registerAndStart(const QString& names, const QString& schoolClass,
                                     const QString& school)
{
    click(Window::Form1, "Button1");
    type(Window::Form2, "Edit1", names);
    type(Window::Form2, "ComboBox1", schoolClass);
    type(Window::Form2, "Edit2", school);
    click(Window::Form2, "Button1");
}

void ProgramDriver::reachStage(int stage, const QString& clockWhenReached)
{
    // Solves stages 1 to stage-1 with the master code, setting the clock before each; stage 6
    // solves 1 to 5.
    for (int solved = 1; solved < stage; ++solved) {
        setClock(clockWhenReached);
        const Window window = stageWindow(solved);
        type(window, "Edit1", QString::fromStdString(masterCode()));
        click(window, "Button1");
    }
}

void ProgramDriver::setClock(const QString& clock) const
{
    // The clock is set by writing Form3's title.
    window(Window::Form3)->setWindowTitle(clock);
}

void ProgramDriver::tickClock(int ticks) const
{
    FormWindow* clock = window(Window::Form3);
    for (int tick = 0; tick < ticks; ++tick) {
        // Calls the handler directly, once per tick, whether or not the timer runs.
        clock->Timer1Timer();
    }
}

void ProgramDriver::passSeconds(int seconds)
{
    // The timers start with their windows: those are built before time passes.
    window(Window::Form23);
    for (int second = 0; second < seconds; ++second) {
        // One second at a time, so each timer wakes once for every second that passes.
        now += std::chrono::seconds(1);
        wakeTimers();
    }
}

void ProgramDriver::wakeTimers()
{
    // Every window's timer, wherever the window set has one.
    for (int number = 1; number <= kWindowCount; ++number) {
        auto* timer = window(Window{number})->findChild<QTimer*>(QStringLiteral("Timer1"));
        if (timer && timer->isActive()) {
            // Delivered at once with the timer's own id, as its due event would be.
            QTimerEvent due(timer->timerId());
            QCoreApplication::sendEvent(timer, &due);
        }
    }
    // Runs the queued slot calls the timeouts posted, so their effects are in place on return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

void ProgramDriver::stopTimers() const
{
    for (int stage = 1; stage <= kStageCount; ++stage) {
        window(stageWindow(stage))->findChild<QTimer*>(QStringLiteral("Timer1"))->stop();
    }
}

bool ProgramDriver::runUntilProgramEnds(const std::function<void()>& steps) const
{
    QTimer stuck;
    stuck.setSingleShot(true);
    // Exits with 1 after 30 s, so exec() returns nonzero when the program never ends.
    QObject::connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(30000);
    // The steps run from inside the event loop, so a quit they cause ends exec().
    QTimer::singleShot(0, &stuck, steps);
    return QCoreApplication::exec() == 0;
}

QByteArray ProgramDriver::resultFile(const QString& school) const
{
    QFile file(folder.filePath(QString::fromStdString(ResultFileName(school.toStdString()))));
    // A missing or unreadable file gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList ProgramDriver::resultFiles() const
{
    return QDir(folder.path()).entryList(QDir::Files);
}

QByteArray resultLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += QByteArray::fromStdString(toWindows1251(line.toStdString())) + "\r\n";
    }
    return bytes;
}

MessageAnswerer::MessageAnswerer()
{
    // An application-wide filter sees the Show event of every widget, message boxes included.
    qApp->installEventFilter(this);
}

QStringList MessageAnswerer::texts() const
{
    QStringList texts;
    for (const Message& message : messages) {
        texts << message.text;
    }
    return texts;
}

bool MessageAnswerer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched)) {
            // Queued with the box as context: the answer runs once the box is up, and is dropped
            // if the box is destroyed first.
            QTimer::singleShot(0, box, [this, box] { answer(box); });
        }
    }
    // Returning false lets the Show event go on as normal.
    return false;
}

void MessageAnswerer::answer(QPointer<QMessageBox> box)
{
    Message message{box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* button : box->buttons()) {
        message.buttons << button->text();
    }
    messages << message;
    if (whileOpen) {
        whileOpen(*box);
    }
    // The QPointer is null when whileOpen destroyed the box; Return is pressed only on a box still
    // open.
    if (box && box->isVisible()) {
        QTest::keyClick(box, Qt::Key_Return);
    }
}

} // namespace zeltir::testing
