#pragma once

#include "Contest.h"
#include "NativeWindows.h"
#include "ScreenSet.h"
#include "WindowTable.h"

#include <array>

namespace zeltir::windowset {

// What the program's windows do, for any window layer: the contest over the layer's windows,
// each button's and timer's handler, the error report and the rules of closing and ending.
// A layer binds every event of its windows to one of the calls below and does nothing else.
//
// A window is centred the first time it is shown and left where it was after; whenever it is
// shown, the focus goes to the first control of its tab order. Closing Form1 ends the program
// once the running handler has returned (its rest still runs), or at once outside a handler;
// closing any other window hides it. Once the program has ended no message is shown.
class WindowBehaviour : public ScreenSet
{
  public:
    WindowBehaviour(NativeWindows& windows, ResultFileOptions resultFiles, StageAnswers answers);
    WindowBehaviour(const WindowBehaviour&) = delete;
    WindowBehaviour& operator=(const WindowBehaviour&) = delete;

    Contest& contest() { return contest_; }

    // A push button of the window was pressed; `handler` is the one the table gives it.
    void press(Window window, Handler handler);
    // A tick of a stage window's Timer1: the clock window's advances the clock, the others copy
    // its title, the clock, into their own.
    void tick(Window window);
    // The close box, the system menu or the window manager asks to close the window. A window
    // without a close box refuses; a stage window's close box only hides it. Returns whether the
    // close was taken.
    bool requestClose(Window window, Frame frame);

    void show(Window window) override;
    void hide(Window window) override;
    std::string title(Window window) const override;
    void setTitle(Window window, const std::string& text) override;
    std::string text(Window window, Control control) const override;
    void setText(Window window, Control control, const std::string& text) override;
    void message(const std::string& text) override;
    void close(Window window) override;

  private:
    // Runs a handler. A failure it throws (a result line that cannot be written, or any other)
    // is shown as the error report and leaves every window as it was; an end of the program it
    // asked for follows its return.
    template <typename Body> void guarded(const Body& body);
    void endIfRequested();
    void openRegistration();

    NativeWindows& windows_;
    Contest contest_;
    // Handlers now running, nested through the loops of open messages.
    int running_ = 0;
    bool endRequested_ = false;
    bool ended_ = false;
    // The windows shown at least once, by number - 1.
    std::array<bool, kWindowCount> shown_{};
};

} // namespace zeltir::windowset
