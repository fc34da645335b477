#pragma once

#include "Fonts.h"
#include "Geometry.h"
#include "NativeWindows.h"
#include "StageTicks.h"
#include "WindowBehaviour.h"
#include "WindowPicture.h"
#include "WindowTable.h"

#include <memory>
#include <optional>
#include <string_view>
#include <windows.h>

namespace zeltir::win32 {

// What the windows share: the behaviour their events go to, the window set's layout and fonts.
struct WindowContext
{
    windowset::WindowBehaviour& behaviour;
    const windowset::Layout& layout;
    Fonts& fonts;
    // Where the stage timers read the time.
    windowset::TimeSource now;
};

// When a window's controls are made: with it, or when it is first shown. A window shown before its
// controls are made appears sooner; they are made before its first paint, so it is drawn whole.
enum class ControlsMade
{
    AtCreation,
    AtFirstShow,
};

// One window of the table, created hidden in a window class of its kind, with its controls: a
// fixed-size frame with a title bar, owned by Form1 (Form1 itself has no owner and so carries the
// taskbar button). A window with a timer starts it at creation and runs it as
// windowset::StageTicks says, on a system timer set again at each wake-up. Clicks, timer ticks
// and close requests go to the behaviour.
class FormWindow
{
  public:
    FormWindow(const wchar_t* className, windowset::WindowDesign design, HWND owner,
               WindowContext& context, ControlsMade controlsMade);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // The window procedure of every kind of window.
    static LRESULT CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // The FormWindow of a top-level window of this program; null for any other window.
    static FormWindow* of(HWND window);

    HWND handle() const { return handle_; }
    Window name() const { return design_.window; }
    // The control of that name; null for one that is not a child window (the picture).
    HWND control(std::string_view name) const;

    // Makes the window visible, in front of the others and active, placed and focused as
    // `showing` says.
    void present(const windowset::Showing& showing);
    // Tab and Shift+Tab: the focus to the next or previous control of the tab order.
    void moveFocus(bool backwards);

    // The identifier of the timer's wake-ups.
    static constexpr UINT_PTR kTimerId = 1;

  private:
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The table's handler of the control with this identifier.
    windowset::Handler handlerOf(int controlId) const;
    void makeControls();
    void sleepTimer();

    windowset::WindowDesign design_;
    WindowContext& context_;
    HWND handle_ = nullptr;
    std::unique_ptr<WindowPicture> picture_;
    std::optional<windowset::StageTicks> ticks_;
    bool controlsMade_ = false;
    HWND focus_ = nullptr;
};

// The style of a window's frame: a caption, with the system menu and close box where it has one.
DWORD frameStyle(windowset::Frame frame);

} // namespace zeltir::win32
