// Contest runs on the real windows, from the title screen to the end of the program.

#include "ContestSteps.h"
#include "TestAnswers.h"
#include "WindowSetDriver.h"

#include <gtest/gtest.h>

namespace zeltir::behaviour {
namespace {

using Names = std::vector<std::string>;

// Message texts in the order shown, for comparison with an expected list.
std::vector<std::string> textsOf(const std::vector<MessageSeen>& messages)
{
    std::vector<std::string> texts;
    for (const MessageSeen& message : messages) {
        texts.push_back(message.text);
    }
    return texts;
}

// The whole run: after three seconds every stage is passed, odd stages by their answer and even
// ones by the master code, and the finish window shows those three seconds because no other time
// passes.
TEST(ContestRunTest, AWrongWordThenEveryStageByItsAnswerOrTheMasterCodeToTheFinish)
{
    const auto program = makeDriver();
    program->answerMessages({});
    registerAndStart(*program, "Иванов, Петров", "7", "12");
    EXPECT_EQ(program->visibleWindows(), Names{"Form3"});
    EXPECT_EQ(program->title(Window::Form3), "00:00:00");

    // A wrong word changes nothing.
    const std::string wrong = testing::nearMissOf(1);
    // A near miss of the stage-1 answer must leave Form3 shown, keep its text and raise no
    // message.
    program->type(Window::Form3, "Edit1", wrong);
    program->click(Window::Form3, "Button1");
    EXPECT_EQ(program->visibleWindows(), Names{"Form3"});
    EXPECT_EQ(program->text(Window::Form3, "Edit1"), wrong);
    EXPECT_TRUE(program->messages().empty());

    program->passSeconds(3);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        SCOPED_TRACE(stage);
        ASSERT_EQ(program->visibleWindows(), Names{windowName(stageWindow(stage))});
        EXPECT_EQ(program->text(stageWindow(stage), "Label1"), "Этап №" + std::to_string(stage));
        // Clears Edit1 first, since stage 1's still holds the wrong word.
        program->setText(stageWindow(stage), "Edit1", "");
        program->type(stageWindow(stage), "Edit1",
                      stage % 2 ? testing::answerOf(stage) : testing::masterCode());
        program->click(stageWindow(stage), "Button1");
    }
    ASSERT_EQ(program->visibleWindows(), Names{"Form23"});
    EXPECT_EQ(program->title(Window::Form23), "Зельтир завершен!");
    EXPECT_EQ(program->text(Window::Form23, "Label1"), "00:00:03");

    // Button2 on the finish window must end the program without any message.
    EXPECT_TRUE(program->runUntilProgramEnds([&] { program->click(Window::Form23, "Button2"); }));
    EXPECT_TRUE(program->messages().empty());
    // resultFile takes the third registration field, "12"; the line joins the fields and the
    // finish with double spaces.
    EXPECT_EQ(
        program->resultFile("12"),
        resultLine("Иванов, Петров  7  12  Этап №Зельтир завершен  Время: 00:00:03 досрочно"));
}

// One way out of a run: where it leaves, the messages it must show and what follows the
// registration fields in the result line.
struct Ending
{
    const char* name;
    // 0 leaves from the registration window, 21 from the finish window.
    int stage;
    // Expected message texts, in order.
    Names messages;
    // Appended to "А, Б  7  12" to form the expected result line.
    std::string tail;
};

void PrintTo(const Ending& ending, std::ostream* out)
{
    *out << ending.name;
}

class EndingTest : public ::testing::TestWithParam<Ending>
{
};

// Stages are reached with the clock at 00:14:09 and left with it at 00:30:00.
TEST_P(EndingTest, ShowsItsMessageWritesItsLineAndEndsTheProgram)
{
    const Ending& ending = GetParam();
    const auto program = makeDriver();
    program->answerMessages({});
    // Registers by hand rather than with registerAndStart, so a stage-0 ending can leave from
    // Form2 before the run starts.
    program->click(Window::Form1, "Button1");
    program->type(Window::Form2, "Edit1", "А, Б");
    program->type(Window::Form2, "ComboBox1", "7");
    program->type(Window::Form2, "Edit2", "12");
    Window leaveFrom = Window::Form2;
    // For any stage, starts the run, reaches that stage with the clock at 00:14:09, then moves the
    // clock to 00:30:00, so each case's message shows which of the two times it reports.
    if (ending.stage >= 1) {
        program->click(Window::Form2, "Button1");
        reachStage(*program, ending.stage, "00:14:09");
        program->setClock("00:30:00");
        // Stages up to kStageCount leave from their stage window; 21 is past them and leaves from
        // Form23.
        leaveFrom = ending.stage <= kStageCount ? stageWindow(ending.stage) : Window::Form23;
    }
    ASSERT_EQ(program->visibleWindows(), Names{windowName(leaveFrom)});

    // Button2 is the way out on every starting window; the program must end and leave no window
    // visible.
    EXPECT_TRUE(program->runUntilProgramEnds([&] { program->click(leaveFrom, "Button2"); }));
    EXPECT_EQ(textsOf(program->messages()), ending.messages);
    EXPECT_TRUE(program->visibleWindows().empty());
    EXPECT_EQ(program->resultFile("12"), resultLine("А, Б  7  12" + ending.tail));
}

// Stage 1 must report 00:00:00 whichever clock is set; stages 4 and 10 report the clock when left,
// stages 5 and 20 the clock when reached.
INSTANTIATE_TEST_SUITE_P(
    Exits, EndingTest,
    ::testing::Values(Ending{"registration", 0, {}, " - Зельтир не начат"},
                      Ending{"stage1",
                             1,
                             {"Ваше время: 00:00:00   Ваш этап №: 1"},
                             "  Этап №1  Время: 00:00:00 досрочно"},
                      Ending{"stage4TimeOfLeaving",
                             4,
                             {"Ваше время:00:30:00   Ваш этап №: 4"},
                             "  Этап №4  Время: 00:30:00 досрочно"},
                      Ending{"stage5TimeOfReaching",
                             5,
                             {"Ваше время:00:14:09   Ваш этап №: 5"},
                             "  Этап №5  Время: 00:14:09 досрочно"},
                      Ending{"stage10TimeOfLeaving",
                             10,
                             {"Ваше время:00:30:00   Ваш этап №: 10"},
                             "  Этап №10  Время: 00:30:00 досрочно"},
                      Ending{"stage20",
                             20,
                             {"Ваше время:00:14:09   Ваш этап №: 20"},
                             "  Этап №20  Время: 00:14:09 досрочно"},
                      Ending{
                          "finish", 21, {}, "  Этап №Зельтир завершен  Время: 00:14:09 досрочно"}),
    [](const auto& info) { return std::string(info.param.name); });

// Leaving from the title screen shows no message and writes no result file at all.
TEST(ContestRunTest, TheTitleScreensExitEndsTheProgramAndWritesNothing)
{
    const auto program = makeDriver();
    program->answerMessages({});
    EXPECT_TRUE(program->runUntilProgramEnds([&] { program->click(Window::Form1, "Button2"); }));
    EXPECT_TRUE(program->messages().empty());
    EXPECT_FALSE(program->anyResultFile());
}

// The clock runs in every stage window from the start, before registration and whether the window
// is shown or hidden.
TEST(ClockTest, EveryStageWindowShowsTheClockShownOrHidden)
{
    const auto program = makeDriver();
    // From their first tick on, no stage window shows its designer title.
    program->passSeconds(1);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        // One second in, each stage window reads 00:00:01.
        EXPECT_EQ(program->title(stageWindow(stage)), "00:00:01") << stage;
    }
    registerAndStart(*program, "", "", "");
    // Only Form9 stays visible after stage 7 is reached, yet every stage window must show 00:42:17
    // plus the second that passed.
    reachStage(*program, 7, "00:00:00");
    program->setClock("00:42:17");
    program->passSeconds(1);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        EXPECT_EQ(program->title(stageWindow(stage)), "00:42:18") << stage;
    }
    EXPECT_EQ(program->visibleWindows(), Names{"Form9"});
}

// With each check taking 1.5 s and the press at 0.2 s, the check ends at 1.7 s, after the tick due
// at 1 s.
TEST(ClockTest, ASecondThatPassesDuringASlowCheckIsCountedOnceRightAfterIt)
{
    const auto program = makeDriver();
    program->setCheckTime(std::chrono::milliseconds(1500));
    registerAndStart(*program, "", "", "");
    // Pressed 0.2 s after a tick.
    program->passTime(std::chrono::milliseconds(200));
    program->type(Window::Form3, "Edit1", testing::masterCode());
    program->click(Window::Form3, "Button1");
    ASSERT_EQ(program->visibleWindows(), Names{"Form4"});
    // Right after the check, Form3, now hidden, still shows the old second: the missed tick has
    // not run yet.
    EXPECT_EQ(program->title(Window::Form3), "00:00:00");

    // The first wake counts the missed second; the second wake finds nothing due and adds none.
    program->wakeTimers();
    EXPECT_EQ(program->title(Window::Form3), "00:00:01");
    program->wakeTimers();
    EXPECT_EQ(program->title(Window::Form3), "00:00:01");
    // The next tick keeps its own schedule: due at 2 s, 0.3 s after the check ended.
    program->passTime(std::chrono::milliseconds(400));
    program->wakeTimers();
    EXPECT_EQ(program->title(Window::Form3), "00:00:02");
}

// Closing stage 4's window from its frame hides it with no message and no result file; the run
// goes on.
TEST(ClockTest, StageFoursCloseBoxOnlyHidesItAndTheTimeOutLaterEndsTheRun)
{
    const auto program = makeDriver();
    program->answerMessages({});
    registerAndStart(*program, "Б", "9", "30");
    reachStage(*program, 4, "00:00:00");
    program->closeFromFrame(Window::Form6);
    EXPECT_TRUE(program->visibleWindows().empty());
    EXPECT_TRUE(program->messages().empty());
    EXPECT_FALSE(program->anyResultFile());

    // From 00:59:58, one second passes quietly and the next ends the program with the time-out
    // message, then the time message.
    program->setClock("00:59:58");
    program->passSeconds(1);
    EXPECT_TRUE(program->messages().empty());
    EXPECT_TRUE(program->runUntilProgramEnds([&] { program->passSeconds(1); }));
    EXPECT_EQ(textsOf(program->messages()),
              (Names{"Ваше время истекло!", "Ваше время:00:00:00   Ваш этап №: 4"}));
    // The result line records stage 4 and the time-out.
    EXPECT_EQ(program->resultFile("30"),
              resultLine("Б  9  30  Этап №4  Время: 00:00:00    Время истекло!"));
}

// A time-out that falls while the exit message is open must end the run once.
TEST(ClockTest, ATimeOutInsideAnOpenExitMessageEndsTheRunOnce)
{
    const auto program = makeDriver();
    registerAndStart(*program, "В", "5", "8");
    reachStage(*program, 5, "00:40:00");
    program->setClock("00:59:59");
    std::string clockInTheExitMessage;
    // The handler runs for each message shown; only while the first, the exit message, is open
    // does it pass the second up to 01:00:00 and read Form3's clock.
    program->answerMessages([&](const MessageSeen&) {
        if (program->messages().size() == 1) {
            program->passSeconds(1);
            clockInTheExitMessage = program->title(Window::Form3);
        }
    });

    EXPECT_TRUE(program->runUntilProgramEnds([&] { program->click(Window::Form7, "Button2"); }));
    EXPECT_EQ(clockInTheExitMessage, "01:00:00");
    const std::vector<std::string> texts = textsOf(program->messages());
    // At least three texts before indexing: the exit message, the time-out notice and a second
    // report of the stage-5 time.
    ASSERT_GE(texts.size(), 3u);
    EXPECT_EQ(texts[0], "Ваше время:00:40:00   Ваш этап №: 5");
    EXPECT_EQ(texts[1], "Ваше время истекло!");
    EXPECT_EQ(texts[2], "Ваше время:00:40:00   Ваш этап №: 5");
    EXPECT_TRUE(program->visibleWindows().empty());
    // One result line, recording stage 5 and the time-out.
    EXPECT_EQ(program->resultFile("8"),
              resultLine("В  5  8  Этап №5  Время: 00:40:00    Время истекло!"));
}

} // namespace
} // namespace zeltir::behaviour
