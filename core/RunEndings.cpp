/*
 * Defines the ways a run ends: each exit sets the progress texts it needs and may show a summary,
 * and then FinishRun writes the result line at most once and closes every window.
 */
#include "Contest.h"

namespace zeltir {

void Contest::LeaveBeforeStart()
{
    progress_.stageLabel = kNotStartedLabel;
    FinishRun();
}

void Contest::LeaveStage(int stage)
{
    // Only these two stages record the moment of leaving; the others report the time at which
    // the stage was reached.
    if (stage == 4 || stage == 10) {
        progress_.recordedTime = clock();
    }
    // True only for stage 1, which picks the wording with a space after the colon.
    screens_.message(ExitSummary(stage == 1));
    FinishRun();
}

void Contest::LeaveFinished()
{
    FinishRun();
}

void Contest::FinishRun()
{
    if (!lineWritten_) {
        WriteResultLine();
        // Set only after the write succeeds, so after a failed write the next ending tries again.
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

std::string Contest::ExitSummary(bool stageOneWording) const
{
    std::string summary = stageOneWording ? "Ваше время: " : "Ваше время:";
    summary += progress_.recordedTime;
    summary += "   Ваш этап №: ";
    summary += progress_.stageLabel;
    return summary;
}

ParticipantFields Contest::participantFields() const
{
    // Read when the line is written, so the line carries whatever Form2 holds at that moment.
    return {screens_.text(Window::Form2, Control::Edit1),
            screens_.text(Window::Form2, Control::ComboBox1),
            screens_.text(Window::Form2, Control::Edit2)};
}

} // namespace zeltir
