#pragma once

#include "FormWindow.h"
#include "NativeWindows.h"

#include <array>
#include <functional>

namespace zeltir {

// The calls of the shared window behaviour on the program's Qt windows, and the register of
// those windows. It builds none: a window not added yet is asked of `buildMissing`, which adds
// it. Controls are found by name.
class QtWindows : public windowset::NativeWindows
{
  public:
    explicit QtWindows(std::function<void()> buildMissing) : buildMissing_(std::move(buildMissing))
    {
    }

    // Windows are added in creation order; Form1 first, as the main window.
    void add(FormWindow* window);
    bool has(Window window) const;
    FormWindow* window(Window window) const;

    void show(Window window, const windowset::Showing& showing) override;
    void hide(Window window) override;
    std::string title(Window window) const override;
    void setTitle(Window window, const std::string& text) override;
    std::string text(Window window, Control control) const override;
    void setText(Window window, Control control, const std::string& text) override;
    void appendItems(Window window, Control control,
                     std::span<const std::string_view> items) override;
    // Owned by the main window, so they have no taskbar entry of their own.
    void message(const std::string& text) override;
    void errorReport(const std::string& text) override;
    // Every event loop returns, an open message's included, once control is back in it.
    void endProgram() override;

  private:
    QWidget* control(Window window, Control control) const;

    std::function<void()> buildMissing_;
    std::array<FormWindow*, kWindowCount> windows_{};
};

} // namespace zeltir
