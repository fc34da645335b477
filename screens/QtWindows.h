#pragma once

#include "FormWindow.h"
#include "FramePlacement.h"
#include "NativeWindows.h"

#include <array>
#include <functional>

namespace zeltir {

// The calls of the shared window behaviour on the program's Qt windows, and the register of
// those windows. It builds none: a window not added yet is asked of `buildMissing`, which adds
// it. Controls are found by name; messages are placed with the windows' frame guess.
class QtWindows : public windowset::NativeWindows
{
  public:
    QtWindows(std::function<void()> buildMissing, const FrameGuess& frames)
        : buildMissing_(std::move(buildMissing)), frames_(frames)
    {
    }

    // Windows are added in creation order; the main window first.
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
    const FrameGuess& frames_;
    std::array<FormWindow*, kWindowCount> windows_{};
};

} // namespace zeltir
