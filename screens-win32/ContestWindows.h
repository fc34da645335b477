#pragma once

#include "Contest.h"
#include "FormWindow.h"
#include "Layout.h"
#include "Picture.h"
#include "Win32ScreenSet.h"

#include <memory>
#include <vector>

namespace zeltir::win32 {

struct WindowOptions
{
    ResultFileOptions resultFiles;
    // The stage checks; tests check at a lesser cost.
    StageAnswers answers = StageAnswers();
    // The stage timers' interval; tests that drive the clock themselves set it out of reach.
    UINT timerIntervalMs = windowset::kTimerIntervalMs;
};

// The whole program: the contest and its twenty-three windows, created in the table's order (the
// title screen Form1 first, as the main window that owns the others) and living until this is
// destroyed. Every window starts hidden; the twenty stage timers run from creation.
//
// The title screen is shown and drawn before the other windows are created, all before the
// message loop runs: the screen shows the program as soon as its first window is made.
class ContestWindows
{
  public:
    explicit ContestWindows(WindowOptions options = {});
    ~ContestWindows();
    ContestWindows(const ContestWindows&) = delete;
    ContestWindows& operator=(const ContestWindows&) = delete;

    // Shows the title screen, then creates the other windows; the program runs until the message
    // loop ends. The other windows exist once this has returned.
    void showMainWindow();

    FormWindow& window(Window window) const { return screens_.window(window); }
    Contest& contest() { return contest_; }

  private:
    void add(Window window, HWND owner);

    EmbeddedFonts embeddedFonts_;
    PictureDecoder pictures_;
    Layout layout_;
    Fonts fonts_;
    Win32ScreenSet screens_;
    Contest contest_;
    WindowContext context_;
    std::vector<std::unique_ptr<FormWindow>> windows_;
};

} // namespace zeltir::win32
