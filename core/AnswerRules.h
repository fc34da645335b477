#pragma once

#include "Window.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltir {

// The rules every contest's answers keep, wherever they come from (the build's description or an
// organiser's answers.txt): the one home of the checks the answer-table tool and the contest maker
// both make. Each problem is a Russian sentence for the one who wrote the answers.

// What is wrong with the stage's answer, or nothing: a character no one sees (a space or tab at
// either end, which the participant would never see on the picture; a CR, a NUL, a non-breaking
// space or another unseen character anywhere, named with its place), or not its stage's form.
std::optional<std::string> stageAnswerProblem(int stage, std::string_view utf8);

// What is wrong with the master code given the stages' answers (an empty view for a stage that
// has none): empty, an unseen character as in an answer, a character the program's code page lacks,
// or equal to a stage's answer.
std::vector<std::string>
masterCodeProblems(std::string_view utf8,
                   const std::array<std::string_view, kStageCount>& stageAnswers);

} // namespace zeltir
