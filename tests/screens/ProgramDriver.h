#pragma once

#include "ContestWindows.h"

#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <functional>

class QPushButton;

namespace zeltir::testing {

// The program's windows on the offscreen platform, with result files in a temporary folder and
// the contest's answers checked at the least derivation cost, and a clock of the test's own for
// the stage timers: time passes only when passSeconds() says so. Controls are found by their
// names, as a participant finds them by their place.
class ProgramDriver
{
  public:
    // Creates every window and shows the title screen. The windows are laid out for `display`:
    // by default a 96-dpi full-HD screen, where the design's sizes fit (the offscreen platform's
    // own screen is 800 × 600).
    explicit ProgramDriver(windowset::Display display = {});

    FormWindow* window(Window window) const { return windows.window(window); }
    QWidget* control(Window window, const char* name) const;
    QString title(Window window) const { return this->window(window)->windowTitle(); }
    QString text(Window window, const char* name) const;
    // The program's windows now visible, by name.
    QStringList visibleWindows() const;

    void click(Window window, const char* button) const;
    // Types into a field as the keyboard does, one character at a time.
    void type(Window window, const char* field, const QString& text) const;
    void pressKey(Window window, const char* control, Qt::Key key) const;
    // A close request from the window manager (the close box, Alt+F4).
    void requestClose(Window window) const;

    // "Регистрация", the three fields, "Пройти зельтир": stage 1 is shown.
    void registerAndStart(const QString& names, const QString& schoolClass, const QString& school);
    // Opens stages up to the given one with the master code, each reached with the clock at the
    // given reading.
    void reachStage(int stage, const QString& clockWhenReached);
    // Sets the clock (the title of Form3) as its timer would.
    void setClock(const QString& clock) const;
    // Runs the stage-1 timer's handler the given number of times.
    void tickClock(int ticks) const;
    // Lets the seconds pass one by one on the timers' clock, waking each running stage timer as
    // the event loop does at its due time, and delivers the ticks.
    void passSeconds(int seconds);
    // Wakes each running stage timer now, as the event loop does once a busy handler returns,
    // and delivers the ticks.
    void wakeTimers();
    // Stops the twenty timers so that the clock reads only what a test sets.
    void stopTimers() const;

    // Runs the steps inside the program's event loop; true when the program then ended by itself.
    bool runUntilProgramEnds(const std::function<void()>& steps) const;

    QString resultFolder() const { return folder.path(); }
    // The bytes of the school's result file, empty when there is none.
    QByteArray resultFile(const QString& school) const;
    QStringList resultFiles() const;

    QTemporaryDir folder;
    TickSchedule::Clock::time_point now;
    // How long each answer check takes on the timers' clock, as a slow processor makes it take.
    TickSchedule::Clock::duration checkTime{};
    // Runs inside the next answer check, which then fails as it fails.
    std::function<void()> failNextCheck;
    // A lookup may build the windows not built yet.
    mutable ContestWindows windows;
};

// The Windows-1251 bytes of result lines.
QByteArray resultLines(const QStringList& lines);

// Answers each message window that opens while it lives: records it, runs whileOpen inside the
// message's own loop, then presses Enter unless the message has closed by itself.
class MessageAnswerer : public QObject
{
  public:
    MessageAnswerer();

    struct Message
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QStringList buttons;
    };
    QList<Message> messages;
    QStringList texts() const;

    std::function<void(QMessageBox&)> whileOpen;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void answer(QPointer<QMessageBox> box);
};

} // namespace zeltir::testing
