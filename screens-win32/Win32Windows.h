#pragma once

#include "NativeWindows.h"

#include <array>
#include <string>
#include <windows.h>

namespace zeltir::win32 {

class FormWindow;

// The calls of the shared window behaviour on the program's Win32 windows. Messages are system
// message boxes owned by Form1, captioned with the application title, with every other window of
// the program disabled while one is open; the timers keep ticking in their message loop.
class Win32Windows : public windowset::NativeWindows
{
  public:
    Win32Windows();

    // Windows are added in creation order; Form1 first, as the main window.
    void add(FormWindow& window);
    FormWindow& window(Window window) const;

    void show(Window window, const windowset::Showing& showing) override;
    void hide(Window window) override;
    std::string title(Window window) const override;
    void setTitle(Window window, const std::string& text) override;
    std::string text(Window window, Control control) const override;
    void setText(Window window, Control control, const std::string& text) override;
    void appendItems(Window window, Control control,
                     std::span<const std::string_view> items) override;
    void message(const std::string& text) override;
    void errorReport(const std::string& text) override;
    // Posts the quit, which also closes a message box still open.
    void endProgram() override;

  private:
    void showMessageBox(const std::string& text, UINT icon);
    HWND control(Window window, Control control) const;

    std::array<FormWindow*, kWindowCount> windows_{};
    std::wstring title_;
    bool ended_ = false;
};

} // namespace zeltir::win32
