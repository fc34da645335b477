#pragma once

#include "Display.h"
#include "Geometry.h"
#include "QtWindows.h"
#include "StageTimer.h"
#include "WindowBehaviour.h"

#include <QObject>
#include <memory>
#include <optional>

class QTimer;

namespace zeltir {

// The whole program: the contest and its windows, created in the table's order (the
// main window first, which owns the others) and living until this is destroyed. Every window
// starts hidden; the stage timers run from creation.
//
// The other windows are built after the title shows: building them first made the start an
// eighth slower (bench/README.md), and the title screen needs none of them to be read.
class ContestWindows : public QObject
{
    Q_OBJECT

  public:
    // The stage timers read the time from `now`. The windows are laid out for `display`, or, when
    // none is given, for the screens as readDisplay() finds them; a test passes its own to try
    // another dpi or screen size. The window font's text height is measured either way. Make
    // the QApplication first.
    ContestWindows(ResultFileOptions resultFiles, StageAnswers answers,
                   windowset::TimeSource now = TickSchedule::Clock::now,
                   std::optional<windowset::Display> display = std::nullopt);
    ~ContestWindows() override;

    // What can start before the QApplication exists, while Qt starts up: reading the contest
    // content, decoding the icon and the title picture on other processors.
    static void startEarly();

    ContestWindows(const ContestWindows&) = delete;
    ContestWindows& operator=(const ContestWindows&) = delete;

    // Shows the title screen; the program runs until the event loop ends. The other windows are
    // built once the title screen has been painted, or half a second after it is shown, whichever
    // comes first.
    void showMainWindow();

    // The window. Asking for one of the other windows before they are built builds them first.
    FormWindow* window(Window window) { return windows_.window(window); }
    ScreenSet& screens() { return behaviour_; }
    windowset::WindowBehaviour& behaviour() { return behaviour_; }
    const windowset::Layout& layout() const { return layout_; }
    // The frame the window manager has put round these windows so far; null before it has
    // framed one.
    QMargins frameGuess() const { return frames_.frame(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The one place the other windows are built; does nothing once they are.
    void buildOtherWindows();
    // The window as its row says, in the class of its kind, owned by the window the row names.
    FormWindow* make(Window window);

    windowset::Layout layout_;
    FrameGuess frames_;
    QtWindows windows_;
    windowset::WindowBehaviour behaviour_;
    WindowContext context_;
    // Destroyed first, and with it every window it owns.
    std::unique_ptr<FormWindow> form1_;
    QTimer* buildRestTimer_;
};

} // namespace zeltir
