#include "AnswerChecks.h"

#include "AnswerForms.h"
#include "GuessTime.h"
#include "SecretText.h"
#include "Windows1251.h"

#include <algorithm>

namespace zeltir::maker {

bool isDefaultMasterCode(std::string_view code)
{
    // Kept reversed: the secret scan looks for the build's master code, by default this one, in
    // every program the build makes. It is public all the same.
    constexpr std::string_view kReversed = ZELTIR_DEFAULT_MASTER_CODE_REVERSED;
    return std::equal(code.rbegin(), code.rend(), kReversed.begin(), kReversed.end());
}

namespace {

void problem(Report& report, int line, std::string text)
{
    report.problems.push_back({std::string(kAnswersFileName), line, std::move(text)});
}

std::size_t characterCount(std::string_view utf8)
{
    return codePoints(utf8).value_or(std::u32string()).size();
}

void checkNotInProgram(const AnswerLine& entry, const std::string& what,
                       std::string_view programTexts, Report& report)
{
    if (characterCount(entry.text) >= kShortestSecret && holdsText(programTexts, entry.text)) {
        problem(report, entry.line,
                what + " стоит в собственных текстах программы, где его прочтёт любой: "
                       "выберите другой");
    }
}

void checkMasterCode(const AnswerLine& code, const OrganiserAnswers& answers,
                     std::string_view programTexts, Report& report)
{
    if (code.text.empty()) {
        problem(report, code.line, "мастер-код пуст: он открыл бы любой этап пустым полем");
        return;
    }
    if (fromWindows1251(toWindows1251(code.text)) != code.text) {
        problem(report, code.line,
                "в мастер-коде есть знак, которого нет в кодировке Windows-1251: его нельзя "
                "набрать в программе");
    }
    if (isDefaultMasterCode(code.text)) {
        problem(report, code.line,
                "мастер-код " + code.text +
                    " общеизвестен (он напечатан в описании программы): выберите свой");
    }
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const auto& answer = answers.stages[static_cast<std::size_t>(stage - 1)];
        if (answer && answer->text == code.text) {
            problem(report, code.line,
                    "мастер-код совпадает с ответом этапа " + std::to_string(stage));
        }
    }
    checkNotInProgram(code, "мастер-код", programTexts, report);
    if (characterCount(code.text) < kShortMasterCode) {
        report.warnings.push_back(
            {std::string(kAnswersFileName), code.line,
             "мастер-код короче " + std::to_string(kShortMasterCode) +
                 " знаков: все коды такой длины из таких знаков перебираются на "
                 "восьмиядерном компьютере за " +
                 guessTime(code.text) +
                 ". Код из 8 случайных строчных латинских букв и цифр держится около 600 лет"});
    }
}

} // namespace

void checkAnswers(const OrganiserAnswers& answers, std::string_view programTexts, Report& report)
{
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const auto& answer = answers.stages[static_cast<std::size_t>(stage - 1)];
        if (!answer) {
            continue;
        }
        const AnswerForm& form = answerForm(stage);
        const std::string what = "ответ этапа " + std::to_string(stage);
        if (!hasAnswerForm(answer->text, form)) {
            problem(report, answer->line, what + " должен быть таким: " + form.description);
        }
        checkNotInProgram(*answer, what, programTexts, report);
    }
    if (answers.masterCode) {
        checkMasterCode(*answers.masterCode, answers, programTexts, report);
    }
}

} // namespace zeltir::maker
