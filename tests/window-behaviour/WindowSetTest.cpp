// The window set as a whole: the order its windows are made in, which window owns which, and
// which of them tick.

#include "DesignedWindows.h"
#include "WindowSetDriver.h"

#include <gtest/gtest.h>

namespace zeltir::behaviour {
namespace {

using Names = std::vector<std::string>;

TEST(WindowSet, WindowsAreMadeFormOneToFormTwentyThreeAndTheFirstOwnsEveryOther)
{
    const auto program = makeDriver();
    Names order;
    for (int number = 1; number <= kWindowCount; ++number) {
        order.push_back(windowName(Window{number}));
    }
    EXPECT_EQ(program->creationOrder(), order);
    // The title screen, made first, is the main window: the others are its own and stay off the
    // taskbar.
    EXPECT_EQ(program->owner(Window::Form1), "");
    for (int number = 2; number <= kWindowCount; ++number) {
        EXPECT_EQ(program->owner(Window{number}), "Form1") << windowName(Window{number});
    }
}

TEST(WindowSet, OnlyTheStageWindowsTick)
{
    const auto program = makeDriver();
    // Every window is woken as the system wakes the timers; a window without one never ticks
    // and keeps its title.
    program->passSeconds(1);
    for (int number = 1; number <= kWindowCount; ++number) {
        const DesignedWindow& designed = designedWindow(Window{number});
        EXPECT_EQ(program->title(designed.window), designed.timer ? "00:00:01" : designed.title)
            << windowName(designed.window);
    }
}

} // namespace
} // namespace zeltir::behaviour
