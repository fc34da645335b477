#pragma once

#include "Unicode.h"

#include <string>
#include <string_view>
#include <vector>

namespace zeltir {

// The form and length each stage's answer must have, the one home of that rule: the answer-table
// tool, the contest maker and the content tests all check answers against it. Plain code points,
// because std::regex cannot match Cyrillic letters in UTF-8.

// The kinds of character an answer is made of. Cyrillic letters are а … я with ё (and their
// capitals): those a participant types on the Russian layout.
enum class Letters
{
    CyrillicLower,
    CyrillicUpper,
    LatinLower,
    LatinUpper,
    Digit,
    NonZeroDigit, // the first digit of a number of two or more digits
    Space,
    Comma,
    FullStop
};

// A run of `least` to `most` characters of one kind.
struct AnswerPiece
{
    Letters letters;
    int least;
    int most;
};

struct AnswerForm
{
    std::vector<AnswerPiece> pieces;
    int length; // in characters
    // What the form asks for, in Russian, for the organiser who writes the answers.
    std::string description;
};

// Stage 1 … kStageCount.
const AnswerForm& answerForm(int stage);

// Whether the UTF-8 text is made of the form's pieces, in order, at the form's length.
bool hasAnswerForm(std::string_view utf8, const AnswerForm& form);

} // namespace zeltir
