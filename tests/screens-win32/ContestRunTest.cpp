#include "ControlIds.h"
#include "ResultLine.h"
#include "TestAnswers.h"
#include "WindowDriver.h"
#include "Windows1251.h"

#include <gtest/gtest.h>

namespace zeltir::testing {
namespace {

const std::string kMaster = masterCode();

std::string lineOf(std::string_view utf8)
{
    return toWindows1251(utf8) + "\r\n";
}

TEST(ContestRunTest, WholeRunWithAWrongWordAndTheMasterCode)
{
    WindowDriver program;
    MessageAnswerer answerer;
    program.click(Window::Form1, "Button1");
    program.setText(Window::Form2, "Edit1", "Иванов, Петров");
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    GetComboBoxInfo(program.control(Window::Form2, "ComboBox1"), &parts);
    program.type(parts.hwndItem, L"7");
    program.setText(Window::Form2, "Edit2", "12");
    program.click(Window::Form2, "Button1");
    EXPECT_EQ(program.visibleWindows(), std::vector<std::string>{"Form3"});
    EXPECT_EQ(program.title(Window::Form3), "00:00:00");

    // A wrong word changes nothing.
    program.setText(Window::Form3, "Edit1", nearMissOf(1));
    program.click(Window::Form3, "Button1");
    EXPECT_EQ(program.visibleWindows(), std::vector<std::string>{"Form3"});
    EXPECT_EQ(program.text(Window::Form3, "Edit1"), nearMissOf(1));

    program.tick(Window::Form3);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(program.visibleWindows(),
                  std::vector<std::string>{windowName(stageWindow(stage))});
        program.setText(stageWindow(stage), "Edit1", kMaster);
        program.click(stageWindow(stage), "Button1");
    }
    ASSERT_EQ(program.visibleWindows(), std::vector<std::string>{"Form23"});
    EXPECT_EQ(program.text(Window::Form23, "Label1"), "00:00:01");

    program.click(Window::Form23, "Button2");
    EXPECT_TRUE(program.runUntilProgramEnds());
    EXPECT_TRUE(answerer.messages().empty());
    EXPECT_EQ(program.resultFile("12"),
              lineOf("Иванов, Петров  7  12  Этап №Зельтир завершен  Время: 00:00:01 досрочно"));
}

TEST(ContestRunTest, TheClockRunsWhileAMessageIsOpenAndTheMessageIsTheSystemsOwn)
{
    WindowDriver program;
    program.registerAndStart("Анна", "5", "7");
    program.setText(Window::Form3, "Edit1", kMaster);
    program.click(Window::Form3, "Button1");
    ASSERT_EQ(program.visibleWindows(), std::vector<std::string>{"Form4"});

    std::vector<std::string> titlesWhileOpen;
    MessageAnswerer answerer([&](HWND, const MessageAnswerer::Seen&) {
        // From the watcher's thread: the ticks are handled by the message box's own loop.
        program.tick(Window::Form3);
        program.tick(Window::Form3);
        program.tick(Window::Form4);
        titlesWhileOpen = {program.title(Window::Form3), program.title(Window::Form4)};
        return true;
    });
    program.click(Window::Form4, "Button2");
    EXPECT_TRUE(program.runUntilProgramEnds());

    EXPECT_EQ(titlesWhileOpen, (std::vector<std::string>{"00:00:02", "00:00:02"}));
    const auto messages = answerer.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Ваше время:00:00:00   Ваш этап №: 2");
    EXPECT_EQ(messages[0].caption, "win32_window_tests");
    EXPECT_EQ(messages[0].owner, program.window(Window::Form1));
    EXPECT_FALSE(messages[0].hasIcon);
    EXPECT_TRUE(messages[0].othersDisabled);
    EXPECT_EQ(program.resultFile("7"), lineOf("Анна  5  7  Этап №2  Время: 00:00:00 досрочно"));
}

TEST(ContestRunTest, EnterOrSpaceOnStageTwoPressesExitStraightAway)
{
    for (const UINT key : {VK_RETURN, VK_SPACE}) {
        SCOPED_TRACE(key);
        WindowDriver program;
        MessageAnswerer answerer;
        program.registerAndStart("", "", "3");
        program.setText(Window::Form3, "Edit1", kMaster);
        program.click(Window::Form3, "Button1");
        program.pressKey(key);
        EXPECT_TRUE(program.runUntilProgramEnds());
        EXPECT_EQ(answerer.texts(),
                  std::vector<std::string>{"Ваше время:00:00:00   Ваш этап №: 2"});
        EXPECT_EQ(program.resultFile("3"), lineOf("    3  Этап №2  Время: 00:00:00 досрочно"));
    }
}

TEST(ContestRunTest, ATimeOutInsideAnOpenExitMessageClosesItAndEndsTheRun)
{
    WindowDriver program;
    program.registerAndStart("Пётр", "9", "5");
    program.setText(Window::Form3, "Edit1", kMaster);
    program.click(Window::Form3, "Button1");
    program.setText(Window::Form3, "Edit1", "");
    // The exit message of stage 2 stays open while the clock reaches the limit.
    MessageAnswerer answerer([&](HWND, const MessageAnswerer::Seen& message) {
        if (message.text.starts_with("Ваше время:00:00:00   Ваш этап №: 2") &&
            program.title(Window::Form3) != "01:00:00") {
            SetWindowTextW(program.window(Window::Form3), L"00:59:59");
            PostMessageW(program.window(Window::Form3), WM_TIMER, win32::FormWindow::kTimerId, 0);
            return false;
        }
        return true;
    });
    program.click(Window::Form4, "Button2");
    EXPECT_TRUE(program.runUntilProgramEnds());
    const auto texts = answerer.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[2], "Ваше время:00:00:00   Ваш этап №: 2");
    EXPECT_EQ(program.resultFile("5"),
              lineOf("Пётр  9  5  Этап №2  Время: 00:00:00    Время истекло!"));
}

TEST(ContestRunTest, AFailedWriteShowsTheErrorReportAndKeepsTheWindow)
{
    WindowDriver program;
    MessageAnswerer answerer;
    program.click(Window::Form1, "Button1");
    // A character Windows refuses in file names.
    program.setText(Window::Form2, "Edit2", "1|2");
    program.click(Window::Form2, "Button2");
    const auto messages = answerer.messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].hasIcon);
    EXPECT_EQ(messages[0].owner, program.window(Window::Form1));
    EXPECT_NE(messages[0].text.find("123"), std::string::npos) << messages[0].text;
    EXPECT_EQ(program.visibleWindows(), std::vector<std::string>{"Form2"});
    EXPECT_FALSE(program.anyResultFile());
}

TEST(ContestRunTest, ClosingTheTitleEndsTheProgramAndClosingStageFourOnlyHidesIt)
{
    {
        WindowDriver program;
        program.click(Window::Form1, "Button2");
        EXPECT_TRUE(program.runUntilProgramEnds());
        EXPECT_FALSE(program.anyResultFile());
        // Closing Form1 does not hide it: the program ends instead.
        EXPECT_EQ(program.visibleWindows(), std::vector<std::string>{"Form1"});
    }
    WindowDriver program;
    program.registerAndStart("", "", "4");
    for (int stage = 1; stage <= 3; ++stage) {
        program.setText(stageWindow(stage), "Edit1", kMaster);
        program.click(stageWindow(stage), "Button1");
    }
    ASSERT_EQ(program.visibleWindows(), std::vector<std::string>{"Form6"});
    SendMessageW(program.window(Window::Form6), WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(program.visibleWindows().empty());
    EXPECT_FALSE(program.anyResultFile());
    MSG quit;
    EXPECT_FALSE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

} // namespace
} // namespace zeltir::testing
