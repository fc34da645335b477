#pragma once

#include "Report.h"
#include "Window.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zeltir::maker {

inline constexpr std::string_view kAnswersFileName = "answers.txt";
inline constexpr std::string_view kMasterCodeKey = "мастер-код";

// A text of answers.txt and the line it stands on.
struct AnswerLine
{
    std::string text;
    int line;
};

// What answers.txt gives: each stage's answer and the master code, as far as they are there.
struct OrganiserAnswers
{
    std::array<std::optional<AnswerLine>, kStageCount> stages;
    std::optional<AnswerLine> masterCode;
};

// Reads answers.txt: UTF-8, a byte-order mark allowed, lines ending in LF or CR LF; a line
// "N: answer" for each stage N and one "мастер-код: code" (its key in any letter case), the text
// after ": " taken exactly; lines empty or of spaces and tabs, and lines whose first other
// character is "#", ignored. A bad line, an unknown key, a second line for one key and a missing
// key are added to the problems, with their line numbers, but a key missing where a bad line or
// an unknown key may stand for it is not named again; a file with no answer at all, in UTF-16, in
// another code page or with lines ended by a lone CR is one problem, and nothing is read.
OrganiserAnswers readAnswers(std::string_view bytes, Report& report);

} // namespace zeltir::maker
