#include "Contest.h"
#include "ContestAnswers.h"
#include "FakeScreenSet.h"
#include "IoError.h"
#include "TempFolder.h"
#include "Windows1251.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

using testing::kMasterCode;
using testing::TempFolder;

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
    RunEndingsTest()
    {
        screens.setText(Window::Form2, Control::Edit1, "А, Б");
        screens.setText(Window::Form2, Control::ComboBox1, "7");
        screens.setText(Window::Form2, Control::Edit2, "12");
    }

    // Starts the run and opens stages up to the given one, each reached at its own clock.
    void reach(int stage)
    {
        contest.StartRun();
        for (int solved = 1; solved < stage; ++solved) {
            screens.setTitle(Window::Form3, "00:14:0" + std::to_string(solved % 10));
            screens.setText(stageWindow(solved), Control::Edit1, std::string(kMasterCode));
            contest.SubmitAnswer(solved);
        }
        screens.log.clear();
    }

    std::string resultFile() const { return folder.read("res_loc_12.txt"); }

    TempFolder folder;
    testing::FakeScreenSet screens;
    Contest contest{screens, {folder.path(), std::chrono::milliseconds(200)}};
};

TEST_F(RunEndingsTest, LeavingBeforeTheStartWritesTheNotStartedLineSilently)
{
    contest.LeaveBeforeStart();
    EXPECT_EQ(contest.StageLabel(), "0");
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_EQ(screens.log, closesInOrder());
    EXPECT_TRUE(screens.quitRequested);
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12 - Зельтир не начат\r\n"));
}

TEST_F(RunEndingsTest, LeavingStageOneRightAfterTheStartUsesItsOwnWording)
{
    reach(1);
    contest.LeaveStage(1);
    EXPECT_EQ(screens.messages, std::vector<std::string>{"Ваше время: 00:00:00   Ваш этап №: 1"});
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12  Этап №1  Время: 00:00:00 досрочно\r\n"));
}

TEST_F(RunEndingsTest, LeavingAStageReportsTheTimeItWasReached)
{
    reach(5);
    screens.setTitle(Window::Form3, "00:20:00");
    contest.LeaveStage(5);
    EXPECT_EQ(screens.messages, std::vector<std::string>{"Ваше время:00:14:04   Ваш этап №: 5"});
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12  Этап №5  Время: 00:14:04 досрочно\r\n"));
}

TEST_F(RunEndingsTest, LeavingStageFourOrTenRecordsTheMomentOfLeaving)
{
    for (int stage : {4, 10}) {
        TempFolder own;
        testing::FakeScreenSet fresh;
        Contest run{fresh, {own.path(), std::chrono::milliseconds(200)}};
        run.StartRun();
        for (int solved = 1; solved < stage; ++solved) {
            fresh.setText(stageWindow(solved), Control::Edit1, std::string(kMasterCode));
            run.SubmitAnswer(solved);
        }
        fresh.setTitle(Window::Form3, "00:33:21");
        run.LeaveStage(stage);
        EXPECT_EQ(run.RecordedTime(), "00:33:21");
        EXPECT_EQ(fresh.messages, std::vector<std::string>{"Ваше время:00:33:21   Ваш этап №: " +
                                                           std::to_string(stage)});
    }
}

TEST_F(RunEndingsTest, MessageComesBeforeTheLineAndTheCloses)
{
    reach(3);
    screens.whileMessageOpen = [this](const std::string&) { EXPECT_EQ(resultFile(), ""); };
    contest.LeaveStage(3);
    std::vector<std::string> expected{"message Ваше время:00:14:02   Ваш этап №: 3"};
    for (const std::string& close : closesInOrder()) {
        expected.push_back(close);
    }
    EXPECT_EQ(screens.log, expected);
}

TEST_F(RunEndingsTest, LeavingTheFinishScreenWritesTheFinishedLineSilently)
{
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
    contest.OnClockTick();
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12  Этап №Зельтир завершен  Время: 00:14:00 "
                                          "   Время истекло!\r\n"));
}

TEST_F(RunEndingsTest, TimeOutInsideAnExitMessageWritesTheLineOnce)
{
    reach(6);
    screens.setTitle(Window::Form3, "00:59:59");
    bool ticked = false;
    screens.whileMessageOpen = [&](const std::string&) {
        if (!ticked) {
            ticked = true;
            contest.OnClockTick();
        }
    };
    contest.LeaveStage(6);
    EXPECT_EQ(screens.messages, (std::vector<std::string>{"Ваше время:00:14:05   Ваш этап №: 6",
                                                          "Ваше время истекло!",
                                                          "Ваше время:00:14:05   Ваш этап №: 6"}));
    EXPECT_EQ(resultFile(),
              toWindows1251("А, Б  7  12  Этап №6  Время: 00:14:05    Время истекло!\r\n"));
    EXPECT_TRUE(screens.quitRequested);
}

TEST_F(RunEndingsTest, FailedWriteLeavesEverythingAndExitCanBePressedAgain)
{
    std::filesystem::create_directory(folder.path() / "res_loc_12.txt");
    reach(2);
    try {
        contest.LeaveStage(2);
        FAIL() << "the write should have failed";
    } catch (const IoError& error) {
        EXPECT_EQ(error.code(), kAccessDenied);
        EXPECT_EQ(error.reportText(), "File access denied.");
    }
    EXPECT_EQ(screens.log, std::vector<std::string>{"message Ваше время:00:14:01   Ваш этап №: 2"});
    EXPECT_FALSE(screens.quitRequested);
    EXPECT_EQ(screens.visibleWindows(), std::vector<Window>{Window::Form4});
    EXPECT_EQ(contest.StageLabel(), "2");

    std::filesystem::remove(folder.path() / "res_loc_12.txt");
    contest.LeaveStage(2);
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12  Этап №2  Время: 00:14:01 досрочно\r\n"));
    EXPECT_TRUE(screens.quitRequested);
}

TEST_F(RunEndingsTest, FailedExitFromRegistrationStillAllowsTheStart)
{
    std::filesystem::create_directory(folder.path() / "res_loc_12.txt");
    EXPECT_THROW(contest.LeaveBeforeStart(), IoError);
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
    Contest next{second, {folder.path(), std::chrono::milliseconds(200)}};
    next.LeaveBeforeStart();
    EXPECT_EQ(resultFile(), toWindows1251("А, Б  7  12 - Зельтир не начат\r\n"
                                          "В    12 - Зельтир не начат\r\n"));
}

} // namespace
} // namespace zeltir
