#include "AnswerChecks.h"

#include "AnswerForms.h"
#include "AnswerRules.h"
#include "GuessTime.h"
#include "LetterCase.h"
#include "SampleAnswers.h"

#include <algorithm>

namespace zeltir::maker {
namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    return asciiLowerCase(a) == asciiLowerCase(b);
}

void problem(Report& report, int line, std::string text)
{
    report.problems.push_back({std::string(kAnswersFileName), line, std::move(text)});
}

void warning(Report& report, int line, std::string text)
{
    report.warnings.push_back({std::string(kAnswersFileName), line, std::move(text)});
}

std::array<std::string_view, kStageCount> stageTexts(const OrganiserAnswers& answers)
{
    std::array<std::string_view, kStageCount> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // A stage that was not read is passed as an empty text, so masterCodeProblems always gets
        // all kStageCount slots.
        texts[i] = answers.stages[i] ? std::string_view(answers.stages[i]->text) : "";
    }
    return texts;
}

void checkMasterCode(const AnswerLine& code, const OrganiserAnswers& answers, Report& report)
{
    const std::vector<std::string> problems = masterCodeProblems(code.text, stageTexts(answers));
    for (const std::string& text : problems) {
        problem(report, code.line, text);
    }
    // A public code is refused even when masterCodeProblems found other faults. The short-code
    // warning comes only when there are no faults at all and the code is not public, so a refused
    // code is never also warned about.
    if (isPublicMasterCode(code.text)) {
        problem(report, code.line,
                "мастер-код " + code.text +
                    " общеизвестен (он напечатан в описании программы или в образце): "
                    "придумайте свой");
    } else if (problems.empty() &&
               codePoints(code.text).value_or(std::u32string()).size() < kShortMasterCode) {
        // Length is counted in characters, not bytes: "пароль" is 12 bytes but 6 characters, so it
        // gets the warning. Text that is not UTF-8 counts as 0.
        warning(report, code.line,
                "мастер-код короче " + std::to_string(kShortMasterCode) +
                    " знаков: все коды такой длины из таких знаков перебираются на "
                    "восьмиядерном компьютере за " +
                    guessTime(code.text) +
                    ". Код из 8 случайных строчных латинских букв и цифр держится около 600 лет");
    }
}

// A short placeholder may be the organiser's own choice, so each is a warning; the whole sample
// left unchanged is one.
void warnOfPlaceholders(const OrganiserAnswers& answers, Report& report)
{
    std::vector<std::size_t> left;
    for (std::size_t i = 0; i < answers.stages.size(); ++i) {
        // The comparison is exact and case-sensitive, and a missing stage never counts as a
        // placeholder.
        if (answers.stages[i] && answers.stages[i]->text == kSamplePlaceholders[i]) {
            left.push_back(i);
        }
    }
    // This holds only when every stage is present and still the sample's. Then one line-0 warning
    // stands in for kStageCount separate ones.
    if (left.size() == answers.stages.size()) {
        warning(report, 0, "все ответы - ответы-образцы из папки «пример»: замените их своими");
        return;
    }
    for (const std::size_t i : left) {
        warning(report, answers.stages[i]->line,
                "ответ этапа " + std::to_string(i + 1) +
                    " - ответ-образец из папки «пример», его знает каждый, кто видел образец: "
                    "замените его, если это не ваш ответ");
    }
}

} // namespace

bool isPublicMasterCode(std::string_view code)
{
    // The default is kept reversed: the secret scan looks for the build's master code, by
    // default this one, in every program the build makes. It is public all the same.
    constexpr std::string_view kDefaultReversed = ZELTIR_DEFAULT_MASTER_CODE_REVERSED;
    // The given code is reversed rather than the constant, so the comparison works on the form in
    // which the default is stored.
    const std::string reversed(code.rbegin(), code.rend());
    return sameIgnoringCase(reversed, kDefaultReversed) ||
           sameIgnoringCase(code, kSampleMasterCode);
}

void checkAnswers(const OrganiserAnswers& answers, Report& report)
{
    for (std::size_t i = 0; i < answers.stages.size(); ++i) {
        if (const auto& answer = answers.stages[i]) {
            // Stage numbers are passed counting from 1.
            if (auto text = stageAnswerProblem(static_cast<int>(i + 1), answer->text)) {
                problem(report, answer->line, std::move(*text));
            }
        }
    }
    warnOfPlaceholders(answers, report);
    if (answers.masterCode) {
        checkMasterCode(*answers.masterCode, answers, report);
    }
}

} // namespace zeltir::maker
