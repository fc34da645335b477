#pragma once

#include "AnswersFile.h"
#include "Report.h"

#include <string_view>

namespace zeltir::maker {

// Whether the code, in any letter case, is one published with the program: the default master
// code printed in its README, or the sample folder's.
bool isPublicMasterCode(std::string_view code);

// Codes shorter than this are made with a warning of how fast they are guessed.
inline constexpr std::size_t kShortMasterCode = 8;

// Checks the answers that are there by the rules every contest's answers keep (AnswerRules.h),
// each problem at its line; refuses a public master code; warns of a short one and of each stage
// answer still the sample's placeholder.
void checkAnswers(const OrganiserAnswers& answers, Report& report);

} // namespace zeltir::maker
