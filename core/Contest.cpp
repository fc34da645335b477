/*
 * Drives a run through the ScreenSet: StartRun shows stage 1, each accepted answer moves on to the
 * next stage or the finish window, and the clock tick ends the run at the limit. Every ending goes
 * through FinishRun, which writes one result line from progress_ and the registration fields and
 * then closes the windows.
 */
#include "Contest.h"

#include "ClockText.h"
#include "Windows1251.h"

namespace zeltir {
namespace {

constexpr std::string_view kTimeUpMessage = "Ваше время истекло!";

} // namespace

Contest::Contest(ScreenSet& screens, ResultFileOptions resultFiles, StageAnswers answers)
    : screens_(screens), resultFiles_(std::move(resultFiles)), answers_(std::move(answers))
{
}

std::string Contest::clock() const
{
    return screens_.title(kClockWindow);
}

void Contest::StartRun()
{
    screens_.hide(kRegistrationWindow);
    screens_.setTitle(kClockWindow, std::string(kClockStart));
    progress_.stageLabel = "1";
    // Read after the title reset, so the recorded time is the start reading.
    progress_.recordedTime = clock();
    progress_.finishStatus = kEarlyStatus;
    screens_.show(stageWindow(1));
}

void Contest::SubmitAnswer(int stage)
{
    const Window window = stageWindow(stage);
    const std::string typed = screens_.text(window, Control::Edit1);
    // A wrong text returns before anything changes: the stage stays shown and progress_ keeps its
    // texts.
    if (!answers_.opensStage(stage, typed)) {
        return;
    }
    screens_.hide(window);
    progress_.recordedTime = clock();
    // Stage kStageCount is the last; solving it shows the finish window with the clock at that
    // moment.
    if (stage < kStageCount) {
        progress_.stageLabel = std::to_string(stage + 1);
        screens_.show(stageWindow(stage + 1));
    } else {
        progress_.stageLabel = kFinishedLabel;
        screens_.setText(kFinishWindow, Control::Label1, clock());
        screens_.show(kFinishWindow);
    }
}

void Contest::OnClockTick()
{
    screens_.setTitle(kClockWindow, ClockStep(clock()));
    if (clock() != kTimeLimit) {
        return;
    }
    // Set before FinishRun writes the line, which carries it.
    progress_.finishStatus = kTimedOutStatus;
    // Ticks arriving while these messages are open step the clock past the limit, so they stop at
    // the comparison and do not end the run again.
    screens_.message(std::string(kTimeUpMessage));
    screens_.message(ExitSummary());
    FinishRun();
}

void Contest::LeaveBeforeStart()
{
    progress_.stageLabel = kNotStartedLabel;
    FinishRun();
}

void Contest::LeaveStage(int stage)
{
    const Stage& left = stageRow(stage);
    if (left.exitRecordsClock) {
        progress_.recordedTime = clock();
    }
    screens_.message(ExitSummary(left.exitWording));
    FinishRun();
}

void Contest::LeaveFinished()
{
    FinishRun();
}

void Contest::FinishRun()
{
    // The flag is set only after a successful write, so a throw leaves it false and a later call
    // writes again.
    if (!lineWritten_) {
        WriteResultLine();
        lineWritten_ = true;
    }
    for (int number = 1; number <= kWindowCount; ++number) {
        screens_.close(Window{number});
    }
}

void Contest::WriteResultLine()
{
    const ParticipantFields fields = participantFields();
    appendRecord(resultFiles_, ResultFileName(fields.school),
                 toWindows1251(ResultLine(fields, progress_)) + "\r\n");
}

std::string Contest::ExitSummary(ExitWording wording) const
{
    std::string summary = wording == ExitWording::SpaceAfterColon ? "Ваше время: " : "Ваше время:";
    summary += progress_.recordedTime;
    summary += "   Ваш этап №: ";
    summary += progress_.stageLabel;
    return summary;
}

ParticipantFields Contest::participantFields() const
{
    return {screens_.text(kRegistrationWindow, Control::Edit1),
            screens_.text(kRegistrationWindow, Control::ComboBox1),
            screens_.text(kRegistrationWindow, Control::Edit2)};
}

} // namespace zeltir
