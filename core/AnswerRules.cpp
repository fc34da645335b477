#include "AnswerRules.h"

#include "AnswerForms.h"
#include "Windows1251.h"

namespace zeltir {
namespace {

// "в начале ответа этапа 9 пробел", or nothing when both ends are clear.
std::optional<std::string> blankAtAnEnd(std::string_view text, const std::string& ofWhat)
{
    const auto name = [](char c) { return c == ' ' ? "пробел" : "знак табуляции"; };
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    if (!text.empty() && blank(text.front())) {
        return "в начале " + ofWhat + " " + name(text.front()) + ": уберите его";
    }
    if (!text.empty() && blank(text.back())) {
        return "в конце " + ofWhat + " " + name(text.back()) + ": уберите его";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> stageAnswerProblem(int stage, std::string_view utf8)
{
    const std::string number = std::to_string(stage);
    if (auto blank = blankAtAnEnd(utf8, "ответа этапа " + number)) {
        return blank;
    }
    // The stage's window tells the participant this form, so an answer of another could never be
    // typed.
    const AnswerForm& form = answerForm(stage);
    if (!hasAnswerForm(utf8, form)) {
        return "ответ этапа " + number + " должен быть таким: " + form.description;
    }
    return std::nullopt;
}

std::vector<std::string>
masterCodeProblems(std::string_view utf8,
                   const std::array<std::string_view, kStageCount>& stageAnswers)
{
    if (utf8.empty()) {
        return {"мастер-код пуст: он открыл бы любой этап пустым полем"};
    }
    std::vector<std::string> problems;
    if (auto blank = blankAtAnEnd(utf8, "мастер-кода")) {
        problems.push_back(*blank);
    }
    if (fromWindows1251(toWindows1251(utf8)) != utf8) {
        problems.emplace_back("в мастер-коде есть знак, которого нет в кодировке Windows-1251: его "
                              "нельзя набрать в программе");
    }
    for (std::size_t i = 0; i < stageAnswers.size(); ++i) {
        if (stageAnswers[i] == utf8) {
            problems.push_back("мастер-код совпадает с ответом этапа " + std::to_string(i + 1));
        }
    }
    return problems;
}

} // namespace zeltir
