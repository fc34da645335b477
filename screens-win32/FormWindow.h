#pragma once

#include "Layout.h"
#include "WindowTable.h"

#include <functional>
#include <string_view>
#include <windows.h>

namespace zeltir {
class Contest;
}

namespace zeltir::win32 {

class PictureDecoder;
class Win32ScreenSet;

// What the windows share: the contest their handlers run, the screens those act through, the
// screen's layout and fonts, and the pictures' decoder.
struct WindowContext
{
    Contest& contest;
    Win32ScreenSet& screens;
    const Layout& layout;
    Fonts& fonts;
    PictureDecoder& pictures;
    UINT timerIntervalMs;
};

// A kind of window: its window class and the procedure that handles its messages.
struct WindowKind
{
    const wchar_t* className;
    WNDPROC procedure;
};

// One window of the table, created hidden with its controls: a fixed-size frame with a title bar,
// owned by Form1 (Form1 itself has no owner and so carries the taskbar button). A window with a
// timer starts it at creation.
class FormWindow
{
  public:
    FormWindow(const WindowKind& kind, windowset::WindowDesign design, HWND owner,
               WindowContext& context);
    ~FormWindow();
    FormWindow(const FormWindow&) = delete;
    FormWindow& operator=(const FormWindow&) = delete;

    // For a window procedure: the window's FormWindow, attached when the system creates it; null
    // for the messages that come before.
    static FormWindow* attach(HWND window, UINT message, LPARAM lParam);
    // The FormWindow of a top-level window of this program; null for any other window.
    static FormWindow* of(HWND window);

    HWND handle() const { return handle_; }
    Window name() const { return design_.window; }
    WindowContext& context() const { return context_; }
    // The control of that name; null for one that is not a child window (the picture).
    HWND control(std::string_view name) const;

    // Makes the window visible and active, centred on the desktop the first time, with the focus
    // on the first control of its tab order.
    void present();
    // Tab and Shift+Tab: the focus to the next or previous control of the tab order.
    void moveFocus(bool backwards);
    // What a click on the control with this identifier does.
    windowset::Handler handlerOf(int controlId) const;

    // Runs a handler. An exception from it is shown as the error report, and a quit it asked for
    // is posted once it has returned.
    void run(const std::function<void()>& handler);

    // What every kind of window does alike: its picture, the labels' colours, the focus kept
    // while another window is active, and closing through the ScreenSet.
    LRESULT handleCommon(UINT message, WPARAM wParam, LPARAM lParam);

    // The identifier of a timer's ticks.
    static constexpr UINT_PTR kTimerId = 1;

  private:
    void createControls();
    void paintPicture(HDC dc);
    COLORREF textColour(HWND control) const;

    windowset::WindowDesign design_;
    WindowContext& context_;
    HWND handle_ = nullptr;
    RECT pictureBox_{};
    HBITMAP picture_ = nullptr;
    bool pictureDecoded_ = false;
    bool placed_ = false;
    HWND focus_ = nullptr;
};

} // namespace zeltir::win32
