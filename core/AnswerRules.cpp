#include "AnswerRules.h"

#include "AnswerForms.h"
#include "Windows1251.h"

namespace zeltir {
namespace {

// The name of a character Notepad shows as nothing or as a plain space, or nothing for any other.
std::optional<std::string> unseenName(char32_t c)
{
    switch (c) {
    case U' ':
        return "пробел";
    case U'\t':
        return "знак табуляции";
    case U'\r':
        return "знак CR";
    case U'\0':
        return "знак NUL";
    case U'\u00a0':
        return "неразрывный пробел";
    case U'\u00ad':
        return "мягкий перенос";
    case U'\u200b':
        return "пробел нулевой ширины";
    case U'\ufeff':
        return "невидимый знак BOM";
    default:
        break;
    }
    if (c < 0x20 || c == 0x7f) {
        return "управляющий знак";
    }
    return std::nullopt;
}

// "в начале ответа этапа 9 пробел", "в ответе этапа 9 знак CR после «ре»", or nothing when the
// text holds no unseen character where it matters: a space or tab at either end, and any other
// anywhere.
std::optional<std::string> unseenCharacter(std::string_view text, const std::string& ofWhat,
                                           const std::string& inWhat)
{
    const std::u32string characters = codePoints(text).value_or(std::u32string());
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::optional<std::string> name = unseenName(characters[i]);
        const bool atAnEnd = i == 0 || i + 1 == characters.size();
        if (!name || (!atAnEnd && (characters[i] == U' ' || characters[i] == U'\t'))) {
            continue;
        }
        if (i == 0) {
            return "в начале " + ofWhat + " " + *name + ": уберите его";
        }
        if (i + 1 == characters.size()) {
            return "в конце " + ofWhat + " " + *name + ": уберите его";
        }
        std::size_t before = 0; // its first byte
        for (std::size_t k = 0; k < i; ++k) {
            const char32_t c = characters[k];
            before += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        }
        return "в " + inWhat + " " + *name + " после «" + std::string(text.substr(0, before)) +
               "»: уберите его";
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> stageAnswerProblem(int stage, std::string_view utf8)
{
    const std::string number = std::to_string(stage);
    if (auto blank = unseenCharacter(utf8, "ответа этапа " + number, "ответе этапа " + number)) {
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
    if (auto blank = unseenCharacter(utf8, "мастер-кода", "мастер-коде")) {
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
