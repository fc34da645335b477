#pragma once

#include "ScreenSet.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <windows.h>

namespace zeltir::win32 {

class FormWindow;

// The contest's window operations on the program's Win32 windows. Messages are system message
// boxes owned by Form1, captioned with the application title, with every other window of the
// program disabled while one is open; the timers keep ticking in their message loop.
class Win32ScreenSet : public ScreenSet
{
  public:
    Win32ScreenSet();

    // Windows are added in creation order; Form1 first, as the main window.
    void add(FormWindow& window);
    FormWindow& window(Window window) const;

    void show(Window window) override;
    void hide(Window window) override;
    std::string title(Window window) const override;
    void setTitle(Window window, const std::string& text) override;
    std::string text(Window window, Control control) const override;
    void setText(Window window, Control control, const std::string& text) override;
    // Without an icon; returns at once once the program has been asked to end.
    void message(const std::string& text) override;
    // Closing Form1 asks the program to end: the quit is posted once the running handler has
    // returned, and it closes any message still open. Any other window is hidden.
    void close(Window window) override;

    // The error report: a message with the stop icon.
    void errorReport(const std::string& text);
    // Appends items to a combo box's list, keeping the text it shows.
    void appendItems(Window window, Control control, std::span<const std::string_view> items);
    // Called after every handler: posts the quit that closing Form1 asked for.
    void postRequestedQuit();

  private:
    void showMessageBox(const std::string& text, UINT icon);
    HWND control(Window window, Control control) const;

    std::array<FormWindow*, kWindowCount> windows_{};
    std::wstring title_;
    bool quitRequested_ = false;
    bool quitPosted_ = false;
};

} // namespace zeltir::win32
