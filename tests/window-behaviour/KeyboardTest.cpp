// Where the keyboard goes: the focus when a window is shown, Tab along the tab order, and Enter
// or Space on a focused button.

#include "ContestSteps.h"
#include "DesignedWindows.h"
#include "WindowSetDriver.h"

#include <gtest/gtest.h>

namespace zeltir::behaviour {
namespace {

class TabOrderTest : public ::testing::TestWithParam<Window>
{
};

TEST_P(TabOrderTest, FocusStartsOnTheFirstControlAndTabRunsThroughTheOrderAndRoundAgain)
{
    const Window window = GetParam();
    const std::vector<std::string>& order = designedWindow(window).tabOrder;
    const auto program = makeDriver();
    program->present(window);
    // The loop checks one step past the end, so the last check must wrap back to the first
    // control. For Form1 the steps expect Button1, Button2 and Button1.
    for (std::size_t step = 0; step <= order.size(); ++step) {
        EXPECT_EQ(program->focusedControl(window), order[step % order.size()]) << step;
        program->pressKey(Key::Tab);
    }
}

// Form4 is the stage 2 window, and its tab order is the reverse of the other stages.
INSTANTIATE_TEST_SUITE_P(Windows, TabOrderTest,
                         ::testing::Values(Window::Form1, Window::Form2, Window::Form3,
                                           Window::Form4, Window::Form6, Window::Form22,
                                           Window::Form23),
                         [](const auto& info) { return windowName(info.param); });

class StageTwoKeyTest : public ::testing::TestWithParam<Key>
{
};

TEST_P(StageTwoKeyTest, PressesExitStraightAfterTheWindowIsShown)
{
    const auto program = makeDriver();
    program->answerMessages({});
    // The school is "2", so the result file is found under "2".
    registerAndStart(*program, "", "", "2");
    reachStage(*program, 2, "00:01:02");
    ASSERT_EQ(program->visibleWindows(), std::vector<std::string>{"Form4"});
    // Focus starts on "Выход" because stage 2's tab order begins there.
    EXPECT_EQ(program->focusedControl(Window::Form4), "Button2");

    // Enter or Space on the focused "Выход" ends the program early. The message and the result
    // line then show the time at which stage 2 was reached.
    EXPECT_TRUE(program->runUntilProgramEnds([&] { program->pressKey(GetParam()); }));
    ASSERT_EQ(program->messages().size(), 1u);
    EXPECT_EQ(program->messages()[0].text, "Ваше время:00:01:02   Ваш этап №: 2");
    EXPECT_EQ(program->resultFile("2"), resultLine("    2  Этап №2  Время: 00:01:02 досрочно"));
}

INSTANTIATE_TEST_SUITE_P(Keys, StageTwoKeyTest, ::testing::Values(Key::Enter, Key::Space),
                         [](const auto& info) {
                             // This gives each case's test name its key.
                             return std::string(info.param == Key::Enter ? "Enter" : "Space");
                         });

} // namespace
} // namespace zeltir::behaviour
