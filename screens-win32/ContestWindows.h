#pragma once

#include "Display.h"
#include "Fonts.h"
#include "FormWindow.h"
#include "Geometry.h"
#include "Win32Windows.h"
#include "WindowBehaviour.h"

#include <memory>
#include <optional>
#include <vector>

namespace zeltir::win32 {

struct WindowOptions
{
    ResultFileOptions resultFiles = {};
    // The stage checks: the content's table; tests check at a lesser cost.
    StageAnswers answers;
    // Where the stage timers read the time; tests that drive the clock give their own.
    windowset::TimeSource now = TickSchedule::Clock::now;
    // The screen to lay the windows out for; when none is given, the system's as readDisplay()
    // finds it. A test gives its own to try another dpi or screen size in-process. The window
    // font's text height and the frame's margins are measured on the system either way.
    std::optional<windowset::Display> display = std::nullopt;
};

// The whole program: the contest and its windows, created in the table's order (the
// main window first, which owns the others) and living until this is
// destroyed. Every window starts hidden; the stage timers run from creation.
//
// The title screen is shown and drawn before the other windows are created, all before the
// message loop runs: the screen shows the program as soon as its first window is made. Its
// controls are made when it is shown, before it is drawn.
class ContestWindows
{
  public:
    explicit ContestWindows(WindowOptions options);
    ~ContestWindows();
    ContestWindows(const ContestWindows&) = delete;
    ContestWindows& operator=(const ContestWindows&) = delete;

    // Shows the title screen, then creates the other windows; the program runs until the message
    // loop ends. The other windows exist once this has returned.
    void showMainWindow();

    FormWindow& window(Window window) const { return windows_.window(window); }
    Contest& contest() { return behaviour_.contest(); }
    windowset::WindowBehaviour& behaviour() { return behaviour_; }
    const windowset::Layout& layout() const { return layout_; }

  private:
    // Makes the window as its row says, owned by the window the row names.
    void add(Window window, ControlsMade controlsMade);

    EmbeddedFonts embeddedFonts_;
    windowset::Layout layout_;
    Fonts fonts_;
    Win32Windows windows_;
    windowset::WindowBehaviour behaviour_;
    WindowContext context_;
    std::vector<std::unique_ptr<FormWindow>> made_;
    // The window classes registered so far, one for each kind of window.
    std::vector<const wchar_t*> classes_;
};

} // namespace zeltir::win32
