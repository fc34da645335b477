/*
 * Drives a Contest through a FakeScreenSet and a temporary results folder, using stage answers
 * that derive quickly. It checks what each press of "Далее" and each clock tick does to the
 * windows, the stage label, the recorded time and the result file. The submit helper sets Form3's
 * clock title and the stage's Edit1 text before SubmitAnswer reads them, so that order matters.
 * The tests cover a full run by answers and by the master code, near misses, one derivation per
 * press, letter case, and time-outs before and after the start.
 */
#include "ClockText.h"
#include "Contest.h"
#include "FakeScreenSet.h"
#include "TempFolder.h"
#include "TestAnswers.h"
#include "Windows1251.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>

namespace zeltir {
namespace {

using testing::answerOf;
using testing::masterCode;
using testing::TempFolder;

// The text with the letter case of every Latin and Russian letter turned round (UTF-8).
std::string otherCase(std::string_view text)
{
    // Works byte by byte on UTF-8. An ASCII letter flips case through bit 0x20, and a two-byte
    // Cyrillic letter is mapped through its second byte. For example, "Ж" (D0 96) has 0x96 in
    // 0x90..0x9f and becomes D0 B6, "ж"; "Я" (D0 AF) becomes D1 8F, "я".
    std::string turned;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        // At the last byte, next is 0, which matches no range, so a lead byte standing alone at
        // the end is copied unchanged.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0u;
        // In the default C locale, isalpha holds only for ASCII letters, so no byte of a Cyrillic
        // letter is taken here.
        if (std::isalpha(byte)) {
            turned += static_cast<char>(byte ^ 0x20);
        } else if (byte == 0xd0 && next >= 0x90 && next <= 0x9f) { // А..П to а..п
            turned += {'\xd0', static_cast<char>(next + 0x20)};
            ++at;
        } else if (byte == 0xd0 && next >= 0xa0 && next <= 0xaf) { // Р..Я to р..я
            turned += {'\xd1', static_cast<char>(next - 0x20)};
            ++at;
        } else if (byte == 0xd0 && next >= 0xb0 && next <= 0xbf) { // а..п to А..П
            turned += {'\xd0', static_cast<char>(next - 0x20)};
            ++at;
        } else if (byte == 0xd1 && next >= 0x80 && next <= 0x8f) { // р..я to Р..Я
            turned += {'\xd0', static_cast<char>(next + 0x20)};
            ++at;
        } else {
            turned += text[at];
        }
    }
    return turned;
}

class ContestRunTest : public ::testing::Test
{
  protected:
    // Types the word into stage n's field with the clock at the given reading and presses
    // "Далее".
    void submit(int stage, const std::string& word, const std::string& clock = "00:00:00")
    {
        // The clock is read from Form3's title, so it is set before the press; on an advance,
        // RecordedTime is expected to take this reading.
        screens.setTitle(Window::Form3, clock);
        screens.setText(stageWindow(stage), Control::Edit1, word);
        contest.SubmitAnswer(stage);
    }

    // Before each press, checks that only the current stage's window is shown. After each press,
    // checks that the recorded time is the reading just set, so a stage that failed to advance
    // shows up as a wrong label on the next round.
    void playThrough(const std::function<std::string(int)>& wordFor)
    {
        contest.StartRun();
        for (int stage = 1; stage <= kStageCount; ++stage) {
            ASSERT_EQ(contest.StageLabel(), std::to_string(stage));
            ASSERT_EQ(screens.visibleWindows(), std::vector<Window>{stageWindow(stage)});
            const std::string clock = ClockText(stage);
            submit(stage, wordFor(stage), clock);
            ASSERT_EQ(contest.RecordedTime(), clock) << "stage " << stage;
        }
    }

    static std::string ClockText(int stage)
    {
        // Gives each stage its own reading: stage 7 gives "00:07:07" and stage 12 gives
        // "00:12:07".
        return "00:" + std::string(stage < 10 ? "0" : "") + std::to_string(stage) + ":07";
    }

    TempFolder folder;
    testing::FakeScreenSet screens;
    // Members are built in declaration order, so folder and screens exist before contest is given
    // them.
    Contest contest{
        screens, {folder.path(), std::chrono::milliseconds(200)}, testing::quickStageAnswers()};
};

TEST_F(ContestRunTest, TextsAreEmptyBeforeTheStart)
{
    EXPECT_EQ(contest.StageLabel(), "");
    EXPECT_EQ(contest.RecordedTime(), "");
    EXPECT_EQ(contest.FinishStatus(), "");
}

TEST_F(ContestRunTest, StartResetsTheClockAndShowsStageOne)
{
    // A stale reading left in the title must be reset to 00:00:00 by the start.
    screens.setTitle(Window::Form3, "00:41:13");
    contest.StartRun();
    // Form2 is hidden before Form3 is shown.
    EXPECT_EQ(screens.log, (std::vector<std::string>{"hide Form2", "show Form3"}));
    EXPECT_EQ(screens.title(Window::Form3), "00:00:00");
    EXPECT_EQ(contest.StageLabel(), "1");
    EXPECT_EQ(contest.RecordedTime(), "00:00:00");
    EXPECT_EQ(contest.FinishStatus(), "досрочно");
}

TEST_F(ContestRunTest, AnswersOpenEveryStageInTurn)
{
    playThrough([this](int stage) { return answerOf(stage); });
    EXPECT_EQ(contest.StageLabel(), "Зельтир завершен");
    EXPECT_EQ(screens.visibleWindows(), std::vector<Window>{Window::Form23});
    EXPECT_EQ(screens.text(Window::Form23, Control::Label1), ClockText(20));
    EXPECT_EQ(contest.RecordedTime(), ClockText(20));
    EXPECT_TRUE(screens.messages.empty());
}

TEST_F(ContestRunTest, MasterCodeOpensEveryStageJustAsTheAnswerDoes)
{
    playThrough([](int) { return masterCode(); });
    EXPECT_EQ(contest.StageLabel(), "Зельтир завершен");
    EXPECT_EQ(screens.visibleWindows(), std::vector<Window>{Window::Form23});
    EXPECT_EQ(screens.text(Window::Form23, Control::Label1), ClockText(20));
}

TEST_F(ContestRunTest, AdvanceHidesTheStageBeforeShowingTheNext)
{
    contest.StartRun();
    // Clearing the log leaves in it only what the first advance does.
    screens.log.clear();
    submit(1, answerOf(1));
    EXPECT_EQ(screens.log, (std::vector<std::string>{"hide Form3", "show Form4"}));
    // The field keeps its text after the advance.
    EXPECT_EQ(screens.text(Window::Form3, Control::Edit1), answerOf(1));
}

TEST_F(ContestRunTest, NearMissesChangeNothing)
{
    // The first stage whose answer has letters, so that its other letter case is a miss too.
    int stage = 1;
    // Stops at the first stage whose answer changes under otherCase, or at the last stage if none
    // does.
    while (stage < kStageCount && otherCase(answerOf(stage)) == answerOf(stage)) {
        ++stage;
    }
    contest.StartRun();
    for (int solved = 1; solved < stage; ++solved) {
        submit(solved, answerOf(solved));
    }
    ASSERT_EQ(contest.StageLabel(), std::to_string(stage));
    const std::string answer = answerOf(stage);
    // Each miss differs from the answer by a leading or trailing space, its letter case, one
    // character fewer, a doubling, another stage's answer, or a changed master code.
    std::vector<std::string> misses{"",
                                    " " + answer,
                                    answer + " ",
                                    otherCase(answer),
                                    answer.substr(0, answer.size() - 1),
                                    answer + answer,
                                    answerOf(stage % kStageCount + 1),
                                    masterCode() + " ",
                                    otherCase(masterCode())};
    // What this contest's texts make no miss (a master code without letters has no other case).
    std::erase_if(misses,
                  [&](const std::string& miss) { return miss == answer || miss == masterCode(); });
    for (const std::string& miss : misses) {
        screens.log.clear();
        submit(stage, miss, "00:30:00");
        // A miss must neither hide nor show any window.
        EXPECT_TRUE(screens.log.empty()) << '"' << miss << '"';
        EXPECT_EQ(contest.StageLabel(), std::to_string(stage));
        // The recorded time stays at the reading of the last advance, not the 00:30:00 given with
        // the miss.
        EXPECT_EQ(contest.RecordedTime(), "00:00:00");
        EXPECT_EQ(screens.text(stageWindow(stage), Control::Edit1), miss);
    }
    EXPECT_EQ(screens.visibleWindows(), std::vector<Window>{stageWindow(stage)});
}

// A wrong word must cost a guesser as much as a right one: every press derives exactly once, and
// nothing is derived before the first press.
TEST_F(ContestRunTest, EveryPressDerivesTheTypedTextOnce)
{
    // The wrapping derivation counts its calls and then derives as usual. The counter is reset
    // before each press, so each press must derive exactly once, whether it is a miss, an answer
    // or the master code.
    int derivations = 0;
    Contest counted{
        screens,
        {folder.path()},
        StageAnswers(testing::quickAnswerTable(), [&derivations](auto text, auto salt, auto cost) {
            ++derivations;
            return deriveAnswerDigest(text, salt, cost);
        })};
    counted.StartRun();
    EXPECT_EQ(derivations, 0);
    struct Press
    {
        std::string word;
        const char* stageAfter;
    };
    for (const Press& press :
         {Press{"wrong", "1"}, Press{answerOf(1), "2"}, Press{masterCode(), "3"}}) {
        const int stage = std::stoi(counted.StageLabel());
        screens.setText(stageWindow(stage), Control::Edit1, press.word);
        derivations = 0;
        counted.SubmitAnswer(stage);
        EXPECT_EQ(derivations, 1) << press.word;
        EXPECT_EQ(counted.StageLabel(), press.stageAfter) << press.word;
    }
}

TEST_F(ContestRunTest, AnswersAreCaseSensitive)
{
    // Counts the stages whose answers contain letters, so the test fails rather than passes with
    // nothing checked if no answer has any.
    int withLetters = 0;
    contest.StartRun();
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const std::string turned = otherCase(answerOf(stage));
        if (turned == answerOf(stage)) {
            continue;
        }
        ++withLetters;
        submit(stage, turned);
        // Nothing was solved first, so a case-turned answer must leave the run on stage 1.
        EXPECT_EQ(contest.StageLabel(), "1") << "stage " << stage << ": " << turned;
    }
    EXPECT_GT(withLetters, 0);
    // Checks otherCase itself on letters from both halves of the Cyrillic alphabet and on Latin
    // letters.
    EXPECT_EQ(otherCase("Жук Яблоко, mouse"), "жУК яБЛОКО, MOUSE");
}

TEST_F(ContestRunTest, ThirtySixHundredTicksAfterTheStartEndTheRun)
{
    // The number typed in Form2's Edit2 becomes part of the result file's name and of its record.
    screens.setText(Window::Form2, Control::Edit2, "12");
    contest.StartRun();
    submit(1, answerOf(1), "00:00:00");
    // Ticks 1 to 3599 bring the clock from 00:00:00 to 00:59:59 with no time-out; the next tick
    // reaches the limit.
    for (int tick = 1; tick < 3600; ++tick) {
        contest.OnClockTick();
    }
    EXPECT_EQ(screens.title(Window::Form3), "00:59:59");
    EXPECT_TRUE(screens.messages.empty());
    EXPECT_FALSE(folder.exists("res_loc_12.txt"));

    contest.OnClockTick();
    EXPECT_EQ(contest.FinishStatus(), "   Время истекло!");
    EXPECT_EQ(screens.messages, (std::vector<std::string>{"Ваше время истекло!",
                                                          "Ваше время:00:00:00   Ваш этап №: 2"}));
    EXPECT_TRUE(screens.quitRequested);
    EXPECT_TRUE(screens.visibleWindows().empty());
    // The record is written in Windows-1251 and ends in CR LF.
    EXPECT_EQ(folder.read("res_loc_12.txt"),
              toWindows1251("    12  Этап №2  Время: 00:00:00    Время истекло!\r\n"));
}

TEST_F(ContestRunTest, TimeOutBeforeTheStartWritesEmptyStageAndTime)
{
    // With no StartRun and no number typed, the stage, the time and the name part are all empty,
    // so the file is res_loc_.txt.
    screens.setTitle(Window::Form3, "00:59:59");
    contest.OnClockTick();
    EXPECT_EQ(screens.messages,
              (std::vector<std::string>{"Ваше время истекло!", "Ваше время:   Ваш этап №: "}));
    EXPECT_EQ(folder.read("res_loc_.txt"),
              toWindows1251("      Этап №  Время:     Время истекло!\r\n"));
}

TEST_F(ContestRunTest, ClockRunsOnPastTheLimitWithoutASecondTimeOut)
{
    screens.setTitle(Window::Form3, "00:59:59");
    // Each open message ticks the clock once more, as a modal loop would.
    screens.whileMessageOpen = [this](const std::string&) { contest.OnClockTick(); };
    contest.OnClockTick();
    // Each of the two time-out messages saw one more tick, and neither was the limit.
    EXPECT_EQ(screens.messages.size(), 2u);
    // 00:59:59 plus three ticks, the limit tick and one inside each message, gives 01:00:02.
    EXPECT_EQ(screens.title(Window::Form3), "01:00:02");
}

} // namespace
} // namespace zeltir
