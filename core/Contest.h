#pragma once

#include "ResultFile.h"
#include "ResultLine.h"
#include "ScreenSet.h"
#include "StageAnswers.h"

#include <string>

namespace zeltir {

// One contest run: its progress texts, the stage checks, the clock tick and the ways the run
// ends. Every window is reached through the ScreenSet; the participant's fields are read from
// the registration window at the moment the result line is written.
class Contest
{
  public:
    Contest(ScreenSet& screens, ResultFileOptions resultFiles, StageAnswers answers);

    // The stage now shown ("1" for stage 1 on), "0" after leaving from the registration window, or
    // "Зельтир завершен" once the last stage is solved; empty before the start.
    const std::string& StageLabel() const { return progress_.stageLabel; }
    // The clock when the run started, the last stage was solved, or a stage whose exit records
    // the clock was left.
    const std::string& RecordedTime() const { return progress_.recordedTime; }
    // "досрочно" from the start on, "   Время истекло!" after the time-out.
    const std::string& FinishStatus() const { return progress_.finishStatus; }

    // The registration window's start button.
    void StartRun();
    // The "Далее" button of stage n: opens the next stage when the field holds the stage's
    // answer or the master code, and otherwise changes nothing. Each press derives the field's
    // text once.
    void SubmitAnswer(int stage);
    // The clock window's timer: advances the clock and ends the run when it reaches the time
    // limit.
    void OnClockTick();

    // The registration window's "Выход".
    void LeaveBeforeStart();
    // The "Выход" button of stage n.
    void LeaveStage(int stage);
    // The finish window's "Выход".
    void LeaveFinished();

    // Writes the result line (once per program) and closes every window, Form1 first. Throws
    // IoError when the line cannot be written, leaving windows and texts as they were.
    void FinishRun();
    // Appends the run's line to the school's result file; throws IoError on failure.
    void WriteResultLine();

    // "Ваше время:" + RecordedTime + "   Ваш этап №: " + StageLabel, with a space after the
    // colon in the other wording.
    std::string ExitSummary(ExitWording wording = ExitWording::Plain) const;

  private:
    std::string clock() const;
    ParticipantFields participantFields() const;

    ScreenSet& screens_;
    ResultFileOptions resultFiles_;
    StageAnswers answers_;
    Progress progress_;
    // A time-out inside an open exit message ends the run; the exit resuming afterwards must
    // not write the same line again.
    bool lineWritten_ = false;
};

} // namespace zeltir
