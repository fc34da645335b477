#include "GuessTime.h"

#include "AnswerForms.h"
#include "LetterCase.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace zeltir::maker {
namespace {

// The fastest derivation at the default cost seen on one core (bench/README.md, "What guessing
// an answer costs"), and the cores of the desktop a guesser has.
constexpr double kSecondsPerGuess = 0.0562;
constexpr double kGuesserCores = 8;

// The kinds of character a guesser tries, by what the code holds: a code with one digit makes
// them try every digit there.
struct CharacterKind
{
    bool (*holds)(char32_t);
    int count;
};

constexpr std::array<CharacterKind, 6> kKinds{{
    {[](char32_t c) { return c >= U'0' && c <= U'9'; }, 10},
    {[](char32_t c) { return c >= U'a' && c <= U'z'; }, 26},
    {[](char32_t c) { return c >= U'A' && c <= U'Z'; }, 26},
    {isCyrillicLower, 33},
    {isCyrillicUpper, 33},
    // Signs and spaces: the printable ASCII ones.
    {[](char32_t c) { return c < 0x80 && !std::isalnum(static_cast<unsigned char>(c)); }, 33},
}};

// One significant digit, so that a plural "лет" always reads right.
std::string roughly(double value)
{
    const double scale = std::pow(10.0, std::floor(std::log10(value)));
    return std::to_string(static_cast<long long>(std::round(value / scale) * scale));
}

} // namespace

std::string guessTime(std::string_view utf8Code)
{
    const std::u32string code = codePoints(utf8Code).value_or(std::u32string());
    int alphabet = 0;
    for (const CharacterKind& kind : kKinds) {
        bool used = false;
        for (char32_t c : code) {
            used = used || kind.holds(c);
        }
        alphabet += used ? kind.count : 0;
    }
    const double seconds =
        std::pow(static_cast<double>(std::max(alphabet, 1)), static_cast<double>(code.size())) *
        kSecondsPerGuess / kGuesserCores;
    constexpr double kMinute = 60;
    constexpr double kHour = 60 * kMinute;
    constexpr double kDay = 24 * kHour;
    constexpr double kYear = 365 * kDay;
    if (seconds < kMinute) {
        return "меньше минуты";
    }
    if (seconds < kHour) {
        return "около " + roughly(seconds / kMinute) + " мин";
    }
    if (seconds < 2 * kDay) {
        return "около " + roughly(seconds / kHour) + " ч";
    }
    if (seconds < 5 * kYear) {
        return "около " + roughly(seconds / kDay) + " сут.";
    }
    return "около " + roughly(seconds / kYear) + " лет";
}

} // namespace zeltir::maker
