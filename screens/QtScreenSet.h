#pragma once

#include "FormWindow.h"
#include "ScreenSet.h"

#include <array>

namespace zeltir {

// The contest's window operations on the program's Qt windows, and the register of those
// windows. It builds none: every operation is on a window that has been added. Controls are found
// by name.
class QtScreenSet : public ScreenSet
{
  public:
    // Windows are added in creation order; Form1 first, as the main window.
    void add(FormWindow* window);
    bool has(Window window) const;
    FormWindow* window(Window window) const;

    void show(Window window) override;
    void hide(Window window) override;
    std::string title(Window window) const override;
    void setTitle(Window window, const std::string& text) override;
    std::string text(Window window, Control control) const override;
    void setText(Window window, Control control, const std::string& text) override;
    // Owned by the main window, so it has no taskbar entry of its own.
    void message(const std::string& text) override;
    // Closing Form1 asks the program to end: every window and open message closes, and the
    // event loops return once the running handler has. Any other window is hidden.
    void close(Window window) override;

  private:
    QWidget* control(Window window, Control control) const;

    std::array<FormWindow*, kWindowCount> windows_{};
};

} // namespace zeltir
