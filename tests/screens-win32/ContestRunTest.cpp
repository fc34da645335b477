/*
 * Runs the contest windows in the test's process through WindowDriver, with MessageAnswerer
 * answering message boxes from its watcher thread. The first test opens the result message while
 * ticking the clock from inside the box's callback, and checks that the titles, the message's
 * text, caption, owner, icon and modality, and the written result line are all as expected. The
 * second test gives a school name that cannot be a file name and checks that the error box
 * appears, the registration window stays, and no file is written. The third test closes from the
 * title window.
 */
#include "ControlIds.h"
#include "ResultLine.h"
#include "TestAnswers.h"
#include "WindowDriver.h"
#include "Windows1251.h"

#include <gtest/gtest.h>

namespace zeltir::testing {
namespace {

// Computed once when the tests load; typed into Form3's Edit1 to finish the stage early.
const std::string kMaster = masterCode();

std::string lineOf(std::string_view utf8)
{
    // Result files hold Windows-1251 text with CRLF line ends, so expected lines are converted the
    // same way before comparing.
    return toWindows1251(utf8) + "\r\n";
}

TEST(ContestRunTest, TheClockRunsWhileAMessageIsOpenAndTheMessageIsTheSystemsOwn)
{
    WindowDriver program;
    // Clicks Form1's Button1, fills Form2's name, class and school fields, and clicks Form2's
    // Button1.
    program.registerAndStart("Анна", "5", "7");
    program.setText(Window::Form3, "Edit1", kMaster);
    program.click(Window::Form3, "Button1");
    ASSERT_EQ(program.visibleWindows(), std::vector<std::string>{"Form4"});

    std::vector<std::string> titlesWhileOpen;
    // Runs on the watcher thread while the box is open. The wakes are sent across threads and are
    // handled by the box's modal loop, so two passed seconds must show as 00:00:02 on both titles.
    // Returning true lets the answerer click OK.
    MessageAnswerer answerer([&](HWND, const MessageAnswerer::Seen&) {
        // From the watcher's thread: the ticks are handled by the message box's own loop.
        program.passTime(std::chrono::seconds(1));
        program.wake(Window::Form3);
        program.passTime(std::chrono::seconds(1));
        program.wake(Window::Form3);
        program.wake(Window::Form4);
        titlesWhileOpen = {program.title(Window::Form3), program.title(Window::Form4)};
        return true;
    });
    program.click(Window::Form4, "Button2");
    EXPECT_TRUE(program.runUntilProgramEnds());

    EXPECT_EQ(titlesWhileOpen, (std::vector<std::string>{"00:00:02", "00:00:02"}));
    const auto messages = answerer.messages();
    ASSERT_EQ(messages.size(), 1u);
    // The text reads 00:00:00 because the message was composed at Button2's click, before the
    // callback passed any time.
    EXPECT_EQ(messages[0].text, "Ваше время:00:00:00   Ваш этап №: 2");
    EXPECT_EQ(messages[0].caption, "win32_window_tests");
    EXPECT_EQ(messages[0].owner, program.window(Window::Form1));
    EXPECT_FALSE(messages[0].hasIcon);
    EXPECT_TRUE(messages[0].othersDisabled);
    EXPECT_EQ(program.resultFile("7"), lineOf("Анна  5  7  Этап №2  Время: 00:00:00 досрочно"));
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
    // The failed write leaves the result folder empty.
    EXPECT_FALSE(program.anyResultFile());
}

TEST(ContestRunTest, ClosingTheTitleEndsTheProgramWithoutHidingIt)
{
    WindowDriver program;
    // Button2 on Form1 ends the message loop; Form1 is expected to stay visible after it ends.
    program.click(Window::Form1, "Button2");
    EXPECT_TRUE(program.runUntilProgramEnds());
    EXPECT_EQ(program.visibleWindows(), std::vector<std::string>{"Form1"});
}

} // namespace
} // namespace zeltir::testing
