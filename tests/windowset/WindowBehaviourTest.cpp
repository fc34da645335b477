// What the windows do, on a fake window layer that records every call made to it.

#include "WindowBehaviour.h"

#include "IoError.h"
#include "TestAnswers.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <stdexcept>

namespace zeltir::windowset {
namespace {

class RecordingWindows : public NativeWindows
{
  public:
    std::vector<std::string> calls;
    std::map<Window, std::string> titles;
    std::map<std::pair<Window, Control>, std::string> texts;
    // Runs inside each message, as a timer tick inside its loop does.
    std::function<void(const std::string&)> whileMessageOpen;
    // Thrown by the next read of a control's text.
    std::function<void()> failRead;

    void show(Window window, const Showing& showing) override
    {
        calls.push_back("show " + windowName(window) + (showing.centred ? " centred " : " ") +
                        std::string(showing.focus));
    }
    void hide(Window window) override { calls.push_back("hide " + windowName(window)); }
    std::string title(Window window) const override
    {
        const auto found = titles.find(window);
        return found == titles.end() ? windowName(window) : found->second;
    }
    void setTitle(Window window, const std::string& text) override { titles[window] = text; }
    std::string text(Window window, Control control) const override
    {
        if (failRead) {
            failRead();
        }
        const auto found = texts.find({window, control});
        return found == texts.end() ? std::string() : found->second;
    }
    void setText(Window window, Control control, const std::string& text) override
    {
        texts[{window, control}] = text;
    }
    void appendItems(Window window, Control control,
                     std::span<const std::string_view> items) override
    {
        std::string call = "items " + windowName(window) + " " + controlName(control);
        for (const std::string_view item : items) {
            call += " " + std::string(item);
        }
        calls.push_back(call);
    }
    void message(const std::string& text) override
    {
        calls.push_back("message " + text);
        if (whileMessageOpen) {
            whileMessageOpen(text);
        }
    }
    void errorReport(const std::string& text) override { calls.push_back("report " + text); }
    void endProgram() override { calls.push_back("end"); }
};

using Calls = std::vector<std::string>;

class WindowBehaviourTest : public ::testing::Test
{
  protected:
    WindowBehaviourTest()
    {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~WindowBehaviourTest() override { std::filesystem::remove_all(folder); }

    // The result lines written, in every file.
    std::size_t lines() const
    {
        std::size_t count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(file), {}};
            for (std::size_t at = bytes.find("\r\n"); at != std::string::npos;
                 at = bytes.find("\r\n", at + 2)) {
                ++count;
            }
        }
        return count;
    }

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("window-behaviour-" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    RecordingWindows windows;
    WindowBehaviour behaviour{windows, ResultFileOptions{folder}, testing::quickStageAnswers()};
};

TEST_F(WindowBehaviourTest, RegistrationHidesTheTitleFillsTheClassListAndShowsItself)
{
    behaviour.press(Window::Form1, Handler::OpenRegistration);
    EXPECT_EQ(windows.calls, (Calls{"hide Form1", "items Form2 ComboBox1 1 2 3 4 5 6 7 8 9 10 11",
                                    "show Form2 centred Edit1"}));
}

TEST_F(WindowBehaviourTest, AWindowIsCentredTheFirstTimeOnlyAndFocusedOnTheFirstOfItsTabOrder)
{
    for (const Window window : {Window::Form2, Window::Form4, Window::Form2, Window::Form23}) {
        behaviour.show(window);
    }
    EXPECT_EQ(windows.calls, (Calls{"show Form2 centred Edit1", "show Form4 centred Button2",
                                    "show Form2 Edit1", "show Form23 centred Button2"}));
}

TEST_F(WindowBehaviourTest, TitleExitEndsTheProgramAndWritesNothing)
{
    behaviour.press(Window::Form1, Handler::CloseProgram);
    EXPECT_EQ(windows.calls, (Calls{"end"}));
    EXPECT_EQ(lines(), 0u);
}

TEST_F(WindowBehaviourTest, EndingARunHidesTheOthersAndEndsOnceTheHandlerHasReturned)
{
    behaviour.press(Window::Form2, Handler::LeaveBeforeStart);
    Calls expected;
    for (int number = 2; number <= kWindowCount; ++number) {
        expected.push_back("hide " + windowName(Window{number}));
    }
    expected.push_back("end");
    EXPECT_EQ(windows.calls, expected);
    EXPECT_EQ(lines(), 1u);
}

TEST_F(WindowBehaviourTest, ClosingTheMainWindowOutsideAHandlerEndsAtOnce)
{
    behaviour.close(Window::Form1);
    behaviour.close(Window::Form1);
    behaviour.message("gone");
    EXPECT_EQ(windows.calls, (Calls{"end"}));
}

TEST_F(WindowBehaviourTest, StageOneTimerRunsTheClockTheOthersMirrorIt)
{
    windows.titles[Window::Form3] = "00:00:59";
    behaviour.tick(Window::Form3);
    EXPECT_EQ(windows.titles[Window::Form3], "00:01:00");
    for (int stage = 2; stage <= kStageCount; ++stage) {
        behaviour.tick(stageWindow(stage));
        EXPECT_EQ(windows.titles[stageWindow(stage)], "00:01:00") << stage;
    }
    EXPECT_TRUE(windows.calls.empty());
}

TEST(WindowBehaviour, EachStageWindowRunsItsOwnStage)
{
    EXPECT_EQ(stageOf(Window::Form3), 1);
    EXPECT_EQ(stageOf(Window::Form22), 20);
    EXPECT_EQ(stageOf(Window::Form2), 0);
    EXPECT_EQ(stageOf(Window::Form23), 0);

    // Leaving tells the stages apart: stage 1 words its message with a space, stages 4 and 10
    // record the clock. The line cannot be written here, so the program stays.
    const std::pair<Window, std::string> exits[] = {
        {Window::Form3, "Ваше время: 00:00:00   Ваш этап №: 1"},
        {Window::Form5, "Ваше время:00:00:00   Ваш этап №: 1"},
        {Window::Form6, "Ваше время:00:12:34   Ваш этап №: 1"},
        {Window::Form12, "Ваше время:00:12:34   Ваш этап №: 1"},
        {Window::Form13, "Ваше время:00:00:00   Ваш этап №: 1"},
    };
    for (const auto& [window, summary] : exits) {
        RecordingWindows windows;
        WindowBehaviour behaviour(windows, ResultFileOptions{"/nonexistent/folder"},
                                  testing::quickStageAnswers());
        behaviour.press(Window::Form2, Handler::StartRun);
        windows.titles[Window::Form3] = "00:12:34";
        windows.calls.clear();
        behaviour.press(window, Handler::LeaveStage);
        ASSERT_EQ(windows.calls.size(), 2u) << windowName(window);
        EXPECT_EQ(windows.calls[0], "message " + summary) << windowName(window);
    }
}

TEST_F(WindowBehaviourTest, OnlyAWindowWithACloseBoxTakesAClose)
{
    EXPECT_FALSE(behaviour.requestClose(Window::Form1, Frame::NoCaptionButtons));
    EXPECT_FALSE(behaviour.requestClose(Window::Form3, Frame::NoCaptionButtons));
    EXPECT_TRUE(windows.calls.empty());

    // Stage 4's close box hides its window and nothing else: no line, no end.
    EXPECT_TRUE(behaviour.requestClose(Window::Form6, Frame::SystemMenuAndCloseBox));
    EXPECT_EQ(windows.calls, (Calls{"hide Form6"}));
    EXPECT_EQ(lines(), 0u);
}

struct FailureCase
{
    const char* name;
    std::function<void()> fail;
    std::string report;
};

void PrintTo(const FailureCase& failure, std::ostream* out)
{
    *out << failure.name;
}

class ErrorReport : public WindowBehaviourTest, public ::testing::WithParamInterface<FailureCase>
{
};

// Any failure of a handler, a result file's or another, reaches the participant as the error
// report, worded by the full stop rule (its cases are the core's). Nothing closes or ends.
TEST_P(ErrorReport, IsTheFailuresTextWithTheFullStopRule)
{
    windows.failRead = GetParam().fail;
    behaviour.press(Window::Form2, Handler::LeaveBeforeStart);
    EXPECT_EQ(windows.calls, (Calls{"report " + GetParam().report}));
    EXPECT_EQ(lines(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ErrorReport,
    ::testing::Values(FailureCase{"IoError", [] { throw IoError(kFileLocked); }, "I/O error 32."},
                      FailureCase{"OtherFailure", [] { throw std::runtime_error("no converter"); },
                                  "no converter."}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

// A folder in the result file's place: the report is the whole text, alike on every platform,
// and nothing else happens; pressed again once the folder is gone, the exit writes and ends.
TEST_F(WindowBehaviourTest, AFailedWriteIsReportedAndLeavesTheProgramRunning)
{
    const std::filesystem::path file = folder / "res_loc_.txt";
    std::filesystem::create_directory(file);
    behaviour.press(Window::Form23, Handler::LeaveFinished);
    EXPECT_EQ(windows.calls, (Calls{"report File access denied."}));

    std::filesystem::remove(file);
    windows.calls.clear();
    behaviour.press(Window::Form23, Handler::LeaveFinished);
    ASSERT_FALSE(windows.calls.empty());
    EXPECT_EQ(windows.calls.back(), "end");
    EXPECT_EQ(lines(), 1u);
}

// The clock reaches its limit inside the exit message of stage 2: the time-out's messages show,
// its line is written and the program ends as that tick's handler returns; the exit resuming
// afterwards writes nothing more, shows nothing and does not end it twice.
TEST_F(WindowBehaviourTest, TimeOutInsideAnOpenExitMessageEndsTheProgramOnce)
{
    behaviour.press(Window::Form2, Handler::StartRun);
    windows.titles[Window::Form3] = "00:59:59";
    windows.whileMessageOpen = [this](const std::string& text) {
        if (text.starts_with("Ваше время:00:00:00")) {
            behaviour.tick(Window::Form3);
        }
    };
    windows.calls.clear();
    behaviour.press(Window::Form4, Handler::LeaveStage);

    ASSERT_GE(windows.calls.size(), 4u);
    EXPECT_EQ(windows.calls[0], "message Ваше время:00:00:00   Ваш этап №: 1");
    EXPECT_EQ(windows.calls[1], "message Ваше время истекло!");
    EXPECT_EQ(windows.calls[2], "message Ваше время:00:00:00   Ваш этап №: 1");
    EXPECT_EQ(std::count(windows.calls.begin(), windows.calls.end(), "end"), 1);
    EXPECT_EQ(windows.calls.back(), "hide Form23");
    EXPECT_EQ(lines(), 1u);
}

} // namespace
} // namespace zeltir::windowset
