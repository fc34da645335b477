#pragma once

#include "ContestAnswers.h"
#include "StageAnswers.h"

#include <string>

namespace zeltir::testing {

// The answer of stage 1..20 in the contest the build was made with.
std::string answerOf(int stage);

// The master code the build was configured with.
std::string masterCode();

// A text that opens no stage but looks like the stage's answer: the answer with a space after
// it, which the whole-text comparison refuses.
std::string nearMissOf(int stage);

// The contest's answers and master code at the least cost Argon2id takes (8 KiB, one pass), with
// a salt of its own: the checks decide as the program's do, in microseconds. For every test that
// does not test the cost itself; the core's tests check the built content's table once.
const AnswerTable& quickAnswerTable();

// The stage checks over quickAnswerTable().
StageAnswers quickStageAnswers();

} // namespace zeltir::testing
