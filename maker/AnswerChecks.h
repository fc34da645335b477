#pragma once

#include "AnswersFile.h"
#include "Report.h"

#include <string_view>

namespace zeltir::maker {

// Whether the code is the public master code of the program as built by default, printed in its
// README.
bool isDefaultMasterCode(std::string_view code);

// Codes shorter than this are made with a warning of how fast they are guessed.
inline constexpr std::size_t kShortMasterCode = 8;

// Texts shorter than this stay unchecked against the program's own texts: short numbers occur
// there by chance and fall to a guesser in seconds anyway.
inline constexpr std::size_t kShortestSecret = 4;

// Checks the answers that are there: each stage's form and length; the master code not empty,
// typeable in the program's code page, no stage's answer and not the default one; and no answer
// or master code of kShortestSecret characters or more readable in the program's own texts
// (its file without contest content), where anyone who runs `strings` on it would find it.
void checkAnswers(const OrganiserAnswers& answers, std::string_view programTexts, Report& report);

} // namespace zeltir::maker
