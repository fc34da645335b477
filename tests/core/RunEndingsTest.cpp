/*
 * Drives Contest through each way a run can end and checks the outcome. The endings are leaving
 * registration, leaving any of the 20 stages, leaving the finish screen, a clock time-out, and a
 * failed write. The fake screen set records messages, window closes and the quit request. The
 * fixture fills the registration form, and reach() starts the run and opens stages with the master
 * code while the Form3 title acts as the clock. Each test then compares the messages, the ordered
 * log and the bytes of res_loc_12.txt in a temporary folder.
 */
#include "Contest.h"
#include "FakeScreenSet.h"
#include "IoError.h"
#include "TempFolder.h"
#include "TestAnswers.h"
#include "Windows1251.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

using testing::masterCode;
using testing::TempFolder;

// The log every finished ending must leave: one "close" entry per window, from window 1 up to
// kWindowCount, in number order.
std::vector<std::string> closesInOrder()
{
    std::vector<std::string> closes;
    for (int number = 1; number <= kWindowCount; ++number) {
        closes.push_back("close " + windowName(Window{number}));
    }
    return closes;
}

class RunEndingsTest : public ::testing::Test
{
  protected:
    // School "12" in Edit2 is what names the result file res_loc_12.txt. Edit1 holds the names and
    // ComboBox1 the class, which the lines show between the names and the school.
    RunEndingsTest()
    {
        screens.setText(Window::Form2, Control::Edit1, "А, Б");
        screens.setText(Window::Form2, Control::ComboBox1, "7");
        screens.setText(Window::Form2, Control::Edit2, "12");
    }

    // Starts the run and opens stages up to the given one, each reached at its own clock.
    void reach(int stage)
    {
        // Every ending test needs a started run, except the registration ones, which call
        // LeaveBeforeStart instead.
        contest.StartRun();
        for (int solved = 1; solved < stage; ++solved) {
            // Sets the clock at which stage solved+1 is reached. To reach stage 12, the last
            // submission has solved = 11, so the title is "00:14:01". The % 10 keeps the last
            // digit single; stage 1 is never submitted and keeps 00:00:00.
            screens.setTitle(Window::Form3, "00:14:0" + std::to_string(solved % 10));
            screens.setText(stageWindow(solved), Control::Edit1, masterCode());
            contest.SubmitAnswer(solved);
        }
        // Clearing the log here leaves only the ending's own messages and closes for the
        // assertions.
        screens.log.clear();
    }

    // The file name follows from school "12", as in ResultFileName("12").
    std::string resultFile() const { return folder.read("res_loc_12.txt"); }

    TempFolder folder;
    testing::FakeScreenSet screens;
    // folder and screens are declared before contest, so both exist when it is built and outlive
    // it when the fixture is destroyed. The quick answer table keeps each submission cheap.
    Contest contest{
        screens, {folder.path(), std::chrono::milliseconds(200)}, testing::quickStageAnswers()};
};

TEST_F(RunEndingsTest, LeavingBeforeTheStartWritesTheNotStartedLineSilently)
{
    contest.LeaveBeforeStart();
    EXPECT_EQ(contest.StageLabel(), "0");
    EXPECT_TRUE(screens.messages.empty());
    // Leaving registration shows no message, but it still closes every window in order.
    EXPECT_EQ(screens.log, closesInOrder());
    EXPECT_TRUE(screens.quitRequested);
    // Each written line ends in CR LF and is stored in Windows-1251.
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12 - Зельтир не начат\r\n"));
}

// Leaving stage n: the stage is reached with the clock at 00:14:0x (stage 1 at the start) and
// left at 00:33:21.
struct StageExit
{
    int stage;
    const char* line;
    const char* message;
};

// gtest prints each parameter through this operator, so a failing row shows as "stage n".
std::ostream& operator<<(std::ostream& out, const StageExit& exit)
{
    return out << "stage " << exit.stage;
}

// Stage 1 has its own wording; stages 4 and 10 record the moment of leaving, the others the
// time the stage was reached.
const StageExit kStageExits[] = {
    {1, "А, Б  7  12  Этап №1  Время: 00:00:00 досрочно\r\n",
     "Ваше время: 00:00:00   Ваш этап №: 1"},
    {2, "А, Б  7  12  Этап №2  Время: 00:14:01 досрочно\r\n",
     "Ваше время:00:14:01   Ваш этап №: 2"},
    {3, "А, Б  7  12  Этап №3  Время: 00:14:02 досрочно\r\n",
     "Ваше время:00:14:02   Ваш этап №: 3"},
    {4, "А, Б  7  12  Этап №4  Время: 00:33:21 досрочно\r\n",
     "Ваше время:00:33:21   Ваш этап №: 4"},
    {5, "А, Б  7  12  Этап №5  Время: 00:14:04 досрочно\r\n",
     "Ваше время:00:14:04   Ваш этап №: 5"},
    {6, "А, Б  7  12  Этап №6  Время: 00:14:05 досрочно\r\n",
     "Ваше время:00:14:05   Ваш этап №: 6"},
    {7, "А, Б  7  12  Этап №7  Время: 00:14:06 досрочно\r\n",
     "Ваше время:00:14:06   Ваш этап №: 7"},
    {8, "А, Б  7  12  Этап №8  Время: 00:14:07 досрочно\r\n",
     "Ваше время:00:14:07   Ваш этап №: 8"},
    {9, "А, Б  7  12  Этап №9  Время: 00:14:08 досрочно\r\n",
     "Ваше время:00:14:08   Ваш этап №: 9"},
    {10, "А, Б  7  12  Этап №10  Время: 00:33:21 досрочно\r\n",
     "Ваше время:00:33:21   Ваш этап №: 10"},
    {11, "А, Б  7  12  Этап №11  Время: 00:14:00 досрочно\r\n",
     "Ваше время:00:14:00   Ваш этап №: 11"},
    {12, "А, Б  7  12  Этап №12  Время: 00:14:01 досрочно\r\n",
     "Ваше время:00:14:01   Ваш этап №: 12"},
    {13, "А, Б  7  12  Этап №13  Время: 00:14:02 досрочно\r\n",
     "Ваше время:00:14:02   Ваш этап №: 13"},
    {14, "А, Б  7  12  Этап №14  Время: 00:14:03 досрочно\r\n",
     "Ваше время:00:14:03   Ваш этап №: 14"},
    {15, "А, Б  7  12  Этап №15  Время: 00:14:04 досрочно\r\n",
     "Ваше время:00:14:04   Ваш этап №: 15"},
    {16, "А, Б  7  12  Этап №16  Время: 00:14:05 досрочно\r\n",
     "Ваше время:00:14:05   Ваш этап №: 16"},
    {17, "А, Б  7  12  Этап №17  Время: 00:14:06 досрочно\r\n",
     "Ваше время:00:14:06   Ваш этап №: 17"},
    {18, "А, Б  7  12  Этап №18  Время: 00:14:07 досрочно\r\n",
     "Ваше время:00:14:07   Ваш этап №: 18"},
    {19, "А, Б  7  12  Этап №19  Время: 00:14:08 досрочно\r\n",
     "Ваше время:00:14:08   Ваш этап №: 19"},
    {20, "А, Б  7  12  Этап №20  Время: 00:14:09 досрочно\r\n",
     "Ваше время:00:14:09   Ваш этап №: 20"},
};

// Combines the ending fixture with a parameter, so each stage row gets a fresh folder, screens and
// contest.
class StageExitTest : public RunEndingsTest, public ::testing::WithParamInterface<StageExit>
{
};

TEST_P(StageExitTest, ShowsItsMessageThenWritesItsLine)
{
    const StageExit& exit = GetParam();
    reach(exit.stage);
    // Set after reach, so the leaving time differs from every time a stage was reached. The rows
    // for stages 4 and 10 expect this 00:33:21.
    screens.setTitle(Window::Form3, "00:33:21");
    contest.LeaveStage(exit.stage);
    // Exactly one message is shown, with that stage's wording.
    EXPECT_EQ(screens.messages, std::vector<std::string>{exit.message});
    EXPECT_EQ(resultFile(), toWindows1251(exit.line));
    EXPECT_TRUE(screens.quitRequested);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, StageExitTest, ::testing::ValuesIn(kStageExits));

TEST_F(RunEndingsTest, MessageComesBeforeTheLineAndTheCloses)
{
    reach(3);
    // The callback runs while the message is shown. An empty file at that moment proves that the
    // line is written only after the message closes.
    screens.whileMessageOpen = [this](const std::string&) { EXPECT_EQ(resultFile(), ""); };
    contest.LeaveStage(3);
    // The log must hold the message first and then every close, with nothing else in between.
    std::vector<std::string> expected{"message Ваше время:00:14:02   Ваш этап №: 3"};
    for (const std::string& close : closesInOrder()) {
        expected.push_back(close);
    }
    EXPECT_EQ(screens.log, expected);
}

TEST_F(RunEndingsTest, LeavingTheFinishScreenWritesTheFinishedLineSilently)
{
    // Reaching stage 21 takes 20 submissions. The last has solved = 20, and 20 % 10 = 0, so the
    // finish time is "00:14:00".
    reach(21);
    contest.LeaveFinished();
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_EQ(resultFile(),
              toWindows1251("А, Б  7  12  Этап №Зельтир завершен  Время: 00:14:00 досрочно\r\n"));
}

TEST_F(RunEndingsTest, FinishScreenLeftOpenTimesOutWithTheFinishingTime)
{
    reach(21);
    screens.setTitle(Window::Form3, "00:59:59");
    // With the finish screen still open at 00:59:59, one tick writes the finishing time followed
    // by the time-out text instead of "досрочно".
    contest.OnClockTick();
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12  Этап №Зельтир завершен  Время: 00:14:00 "
                                          "   Время истекло!\r\n"));
}

TEST_F(RunEndingsTest, TimeOutInsideAnExitMessageWritesTheLineOnce)
{
    reach(6);
    screens.setTitle(Window::Form3, "00:59:59");
    bool ticked = false;
    // The ticked flag lets the tick happen only inside the first message. The messages that the
    // tick and the leave open afterwards then run without starting another tick.
    screens.whileMessageOpen = [&](const std::string&) {
        if (!ticked) {
            ticked = true;
            contest.OnClockTick();
        }
    };
    contest.LeaveStage(6);
    // The exit message, then the time-out message from the nested tick, then the exit message
    // again.
    EXPECT_EQ(screens.messages, (std::vector<std::string>{"Ваше время:00:14:05   Ваш этап №: 6",
                                                          "Ваше время истекло!",
                                                          "Ваше время:00:14:05   Ваш этап №: 6"}));
    // Only one line is written, and it carries the time-out wording rather than "досрочно".
    EXPECT_EQ(resultFile(),
              toWindows1251("А, Б  7  12  Этап №6  Время: 00:14:05    Время истекло!\r\n"));
    EXPECT_TRUE(screens.quitRequested);
}

TEST_F(RunEndingsTest, FailedWriteLeavesEverythingAndExitCanBePressedAgain)
{
    // A directory where the result file should be makes the write fail.
    std::filesystem::create_directory(folder.path() / "res_loc_12.txt");
    reach(2);
    try {
        contest.LeaveStage(2);
        FAIL() << "the write should have failed";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), kAccessDenied);
        EXPECT_EQ(error.reportText(), "File access denied.");
    }
    // The message was already shown when the write failed, but no window was closed.
    EXPECT_EQ(screens.log, std::vector<std::string>{"message Ваше время:00:14:01   Ваш этап №: 2"});
    EXPECT_FALSE(screens.quitRequested);
    // The failed ending leaves the screens as they were, with Form4 the only visible window and
    // the stage unchanged, so the participant can press exit again.
    EXPECT_EQ(screens.visibleWindows(), std::vector<Window>{Window::Form4});
    EXPECT_EQ(contest.StageLabel(), "2");

    std::filesystem::remove(folder.path() / "res_loc_12.txt");
    // With the blocking directory removed, the same call writes the line and requests quit.
    contest.LeaveStage(2);
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12  Этап №2  Время: 00:14:01 досрочно\r\n"));
    EXPECT_TRUE(screens.quitRequested);
}

TEST_F(RunEndingsTest, FailedExitFromRegistrationStillAllowsTheStart)
{
    std::filesystem::create_directory(folder.path() / "res_loc_12.txt");
    EXPECT_THROW(contest.LeaveBeforeStart(), IoError);
    // A failed registration exit leaves the stage at "0", and StartRun still moves it to "1".
    EXPECT_EQ(contest.StageLabel(), "0");
    contest.StartRun();
    EXPECT_EQ(contest.StageLabel(), "1");
}

TEST_F(RunEndingsTest, TwoRunsOfOneSchoolAppendInOrder)
{
    contest.LeaveBeforeStart();
    testing::FakeScreenSet second;
    second.setText(Window::Form2, Control::Edit1, "В");
    second.setText(Window::Form2, Control::Edit2, "12");
    // A second contest with its own screens, but in the same folder and for the same school, so
    // both runs write to res_loc_12.txt.
    Contest next{
        second, {folder.path(), std::chrono::milliseconds(200)}, testing::quickStageAnswers()};
    next.LeaveBeforeStart();
    // The second line is added after the first, not written over it. With no class set, "В" + "  "
    // + "" + "  " + "12" gives "В    12".
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12 - Зельтир не начат\r\n"
                                          "В    12 - Зельтир не начат\r\n"));
}

} // namespace
} // namespace zeltir
