// A failure inside a handler is reported in the program's error report, its text as the window
// rules word it (their test holds the full stop rule's cases), and the participant stays where
// they were.

#include "ContestSteps.h"
#include "IoError.h"
#include "WindowSetDriver.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace zeltir::behaviour {
namespace {

// Each case holds a name for the test's name, a call that throws inside stage 1's answer check,
// and the exact report text expected.
struct Failure
{
    const char* name;
    std::function<void()> fail;
    std::string report;
};

// This lets gtest print the case's name instead of the bytes of a std::function.
void PrintTo(const Failure& failure, std::ostream* out)
{
    *out << failure.name;
}

class ErrorReportTest : public ::testing::TestWithParam<Failure>
{
};

TEST_P(ErrorReportTest, IsShownWithTheApplicationTitleAndAnIconOverTheWindowItCameFrom)
{
    const auto program = makeDriver();
    // reportOf registers, makes the check run fail, presses "Далее" and returns only the messages
    // that follow.
    const std::vector<MessageSeen> shown = program->reportOf(GetParam().fail);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, GetParam().report);
    EXPECT_EQ(shown[0].caption, program->applicationTitle());
    EXPECT_TRUE(shown[0].icon);
    // The participant stays on stage 1's window.
    EXPECT_EQ(program->visibleWindows(), std::vector<std::string>{"Form3"});
}

// The Cyrillic case checks that a full stop is added to the exception's text: "Нет места" is
// reported as "Нет места.".
INSTANTIATE_TEST_SUITE_P(Failures, ErrorReportTest,
                         ::testing::Values(Failure{"ioError", [] { throw IoError(kAccessDenied); },
                                                   "File access denied."},
                                           Failure{"otherFailureInCyrillic",
                                                   [] { throw std::runtime_error("Нет места"); },
                                                   "Нет места."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FailedWriteTest, AFolderInTheFilesPlaceIsReportedAndExitCanBePressedAgain)
{
    const auto program = makeDriver();
    // Nothing runs while a message is open; OK is pressed on each one.
    program->answerMessages({});
    program->click(Window::Form1, "Button1");
    program->type(Window::Form2, "Edit2", "77");
    // A folder put at the result file's path makes writing the file fail.
    const std::filesystem::path blocked = program->resultFolder() / "res_loc_77.txt";
    std::filesystem::create_directory(blocked);

    program->click(Window::Form2, "Button2");
    ASSERT_EQ(program->messages().size(), 1u);
    EXPECT_EQ(program->messages()[0].text, "File access denied.");
    EXPECT_TRUE(program->messages()[0].icon);
    EXPECT_EQ(program->visibleWindows(), std::vector<std::string>{"Form2"});

    // Once the folder is gone, the same "Выход" press writes the file and ends the program. The
    // school is padded in the written line.
    std::filesystem::remove(blocked);
    EXPECT_TRUE(program->runUntilProgramEnds([&] { program->click(Window::Form2, "Button2"); }));
    EXPECT_EQ(program->resultFile("77"), resultLine("    77 - Зельтир не начат"));
}

} // namespace
} // namespace zeltir::behaviour
