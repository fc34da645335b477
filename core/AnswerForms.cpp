/*
 * Holds each stage's answer form as a list of runs, each run being a count of characters of one
 * kind. It checks a typed text against that form after decoding it to code points. hasAnswerForm
 * first compares the text's length with the form's length. It then hands the text to matches,
 * which backtracks over how long each run is.
 */
#include "AnswerForms.h"

#include "LetterCase.h"
#include "Window.h"

#include <array>
#include <utility>

namespace zeltir {
namespace {

// The upper bound of an open-ended run; no form is longer than 24 characters, so a run never
// reaches it.
constexpr int kAnyCount = 1000;

bool isOf(char32_t c, Letters letters)
{
    switch (letters) {
    case Letters::CyrillicLower:
        return isCyrillicLower(c);
    case Letters::CyrillicUpper:
        return isCyrillicUpper(c);
    case Letters::LatinLower:
        return c >= U'a' && c <= U'z';
    case Letters::LatinUpper:
        return c >= U'A' && c <= U'Z';
    case Letters::Digit:
        return c >= U'0' && c <= U'9';
    case Letters::NonZeroDigit:
        return c >= U'1' && c <= U'9';
    case Letters::Space:
        return c == U' ';
    case Letters::Comma:
        return c == U',';
    case Letters::FullStop:
        return c == U'.';
    }
    // Reached only for a value outside the named kinds, which matches nothing.
    return false;
}

AnswerPiece exactly(Letters letters, int count)
{
    return {letters, count, count};
}

AnswerPiece one(Letters letters)
{
    return exactly(letters, 1);
}

AnswerPiece some(Letters letters)
{
    return {letters, 1, kAnyCount};
}

// A decimal number of two or more digits, never with a zero in front.
AnswerForm number(int digits)
{
    // One nonzero digit followed by digits - 1 digits of any kind: number(7) accepts 1234567 but
    // not 0123456.
    return {{one(Letters::NonZeroDigit), exactly(Letters::Digit, digits - 1)},
            digits,
            "число из " + std::to_string(digits) + " цифр, не с нуля"};
}

AnswerForm word(Letters letters, int length, std::string description)
{
    return {{exactly(letters, length)}, length, std::move(description)};
}

// Stage n's form is row n; a missing row fails the check below rather than leaving a form empty.
auto makeForms()
{
    using enum Letters;
    // std::to_array sizes the array from its rows, so adding or dropping a row changes its size
    // and fails the static_assert below.
    auto forms = std::to_array<AnswerForm>({
        word(CyrillicLower, 10, "одно слово из 10 строчных русских букв"),
        number(2),
        number(7),
        number(2),
        word(LatinLower, 5, "одно слово из 5 строчных латинских букв"),
        word(Digit, 1, "одна цифра"),
        word(CyrillicUpper, 1, "одна заглавная русская буква"),
        number(3),
        word(CyrillicLower, 5, "одно слово из 5 строчных русских букв"),
        number(7),
        {{one(CyrillicUpper),
          {CyrillicLower, 0, kAnyCount},
          one(Space),
          some(CyrillicLower),
          one(Comma),
          one(Space),
          some(CyrillicLower),
          one(Space),
          some(CyrillicLower),
          one(FullStop)},
         24,
         "русское предложение из 4 слов, 24 знака: первое слово с заглавной буквы, запятая после "
         "второго, слова через один пробел, в конце точка"},
        number(2),
        word(CyrillicLower, 8, "одно слово из 8 строчных русских букв"),
        number(7),
        number(4),
        {{one(LatinUpper), some(LatinLower), one(Space), one(LatinUpper), some(LatinLower)},
         12,
         "два латинских слова с заглавной буквы через один пробел, 12 знаков"},
        {{exactly(CyrillicLower, 6), exactly(Digit, 3)},
         9,
         "слово из 6 строчных русских букв и сразу за ним 3 цифры"},
        {{one(CyrillicUpper), exactly(CyrillicLower, 11)},
         12,
         "одно русское слово из 12 букв, первая заглавная"},
        {{one(Digit), one(FullStop), exactly(Digit, 3), one(Space), exactly(CyrillicLower, 2)},
         8,
         "цифра, точка, 3 цифры, пробел и 2 строчные русские буквы"},
        {{some(CyrillicLower), one(Space), some(CyrillicLower)},
         15,
         "два слова из строчных русских букв через один пробел, 15 знаков"},
    });
    static_assert(std::tuple_size_v<decltype(forms)> == kStageCount,
                  "the answer forms in core/AnswerForms.cpp: one row per stage");
    return forms;
}

// Whether text[at…] is made of pieces[piece…]; the runs are tried at every length they allow.
bool matches(std::u32string_view text, std::size_t at, const std::vector<AnswerPiece>& pieces,
             std::size_t piece)
{
    // All runs are used: the match holds only if they used up the whole text.
    if (piece == pieces.size()) {
        return at == text.size();
    }
    const AnswerPiece& run = pieces[piece];
    std::size_t count = 0;
    // A run's required minimum is taken first; the text ending early or a character of another
    // kind rejects this path.
    while (count < static_cast<std::size_t>(run.least)) {
        if (at + count >= text.size() || !isOf(text[at + count], run.letters)) {
            return false;
        }
        ++count;
    }
    // Shortest first: with the rest at "ab cd" against lower-case, space, lower-case, the first
    // run tries "a", fails on the space piece at "b", then grows to "ab" and succeeds.
    for (;;) {
        if (matches(text, at + count, pieces, piece + 1)) {
            return true;
        }
        if (count == static_cast<std::size_t>(run.most) || at + count >= text.size() ||
            !isOf(text[at + count], run.letters)) {
            return false;
        }
        ++count;
    }
}

} // namespace

const AnswerForm& answerForm(int stage)
{
    static const auto kForms = makeForms();
    // at() throws std::out_of_range for a stage outside 1 … kStageCount. The forms are built once,
    // on the first call.
    return kForms.at(static_cast<std::size_t>(stage - 1));
}

bool hasAnswerForm(std::string_view utf8, const AnswerForm& form)
{
    const std::optional<std::u32string> text = codePoints(utf8);
    // A text that codePoints cannot decode fails. The length is counted in code points, not UTF-8
    // bytes.
    return text && text->size() == static_cast<std::size_t>(form.length) &&
           matches(*text, 0, form.pieces, 0);
}

} // namespace zeltir
