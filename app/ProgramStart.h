#pragma once

#include "AnswerDerivation.h"
#include "StageAnswers.h"

#include <string>

namespace zeltir {

// What a platform does at the program's start, under the one start-up sequence (runProgram).
// Texts are UTF-8.
class ProgramStart
{
  public:
    virtual ~ProgramStart() = default;

    // The error report while no window of the program exists: the stop icon, captioned with the
    // application title; returns once it is dismissed.
    virtual void errorReport(const std::string& text) = 0;
    // Makes the windows for the stage checks, shows the title screen and runs until the program
    // ends; returns the program's exit code.
    virtual int runWindows(StageAnswers answers) = 0;
};

// The program's start: the answer derivation is started (by `startDerivation`, which throws
// std::runtime_error when it cannot run) and the program's own content checked before any window
// is made, so that a participant never finds out at the first answer that no answer can be
// checked, and gets the whole contest or none of it. A failure of either is the error report and
// exit code 1; otherwise the windows run. Tests plant a failing derivation.
int runProgram(ProgramStart& platform, void (*startDerivation)() = startAnswerDerivation);

} // namespace zeltir
