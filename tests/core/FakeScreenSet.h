#pragma once

#include "ScreenSet.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace zeltir::testing {

// Records what the contest did to its windows. Every window starts hidden with the designer
// titles of the real program ("00:00:00" for Form3).
class FakeScreenSet : public ScreenSet
{
  public:
    FakeScreenSet();

    void show(Window window) override;
    void hide(Window window) override;
    std::string title(Window window) const override;
    void setTitle(Window window, const std::string& text) override;
    std::string text(Window window, Control control) const override;
    void setText(Window window, Control control, const std::string& text) override;
    void message(const std::string& text) override;
    void close(Window window) override;

    bool visible(Window window) const { return visible_.count(window) > 0; }
    // Every window now visible, in creation order.
    std::vector<Window> visibleWindows() const { return {visible_.begin(), visible_.end()}; }

    // "show Form3", "hide Form2", "message …", "close Form1": titles and texts are not logged.
    std::vector<std::string> log;
    std::vector<std::string> messages;
    bool quitRequested = false;
    // Runs while a message is open, as timer ticks do inside a modal message loop.
    std::function<void(const std::string&)> whileMessageOpen;

  private:
    std::set<Window> visible_;
    std::map<Window, std::string> titles_;
    std::map<std::pair<Window, Control>, std::string> texts_;
};

} // namespace zeltir::testing
