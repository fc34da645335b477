#include "AnswersFile.h"

#include "AnswerForms.h"

#include <charconv>

namespace zeltir::maker {
namespace {

constexpr std::string_view kByteOrderMark = "\xef\xbb\xbf";

// The stage a key names: 1 … 20, a leading zero allowed ("05", as in the picture's name).
std::optional<int> stageOf(std::string_view key)
{
    int stage = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), stage);
    if (key.empty() || key.size() > 2 || error != std::errc() || end != key.data() + key.size() ||
        stage < 1 || stage > kStageCount) {
        return std::nullopt;
    }
    return stage;
}

void problem(Report& report, int line, std::string text)
{
    report.problems.push_back({std::string(kAnswersFileName), line, std::move(text)});
}

void keep(std::optional<AnswerLine>& slot, AnswerLine entry, const std::string& what,
          Report& report)
{
    if (slot) {
        problem(report, entry.line,
                "второй " + what + " (первый в строке " + std::to_string(slot->line) + ")");
        return;
    }
    slot = std::move(entry);
}

void readLine(std::string_view text, int line, OrganiserAnswers& answers, Report& report)
{
    if (text.empty() || text.front() == '#') {
        return;
    }
    if (!codePoints(text)) {
        problem(report, line, "строка не в UTF-8: сохраните файл в кодировке UTF-8");
        return;
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || (colon + 1 < text.size() && text[colon + 1] != ' ')) {
        problem(report, line,
                "строка должна быть вида «N: ответ» или «" + std::string(kMasterCodeKey) +
                    ": код»");
        return;
    }
    const std::string_view key = text.substr(0, colon);
    AnswerLine entry{std::string(text.substr(std::min(text.size(), colon + 2))), line};
    if (key == kMasterCodeKey) {
        keep(answers.masterCode, std::move(entry), "мастер-код", report);
    } else if (const std::optional<int> stage = stageOf(key)) {
        keep(answers.stages[static_cast<std::size_t>(*stage - 1)], std::move(entry),
             "ответ этапа " + std::to_string(*stage), report);
    } else {
        problem(report, line,
                "неизвестный ключ «" + std::string(key) + "»: нужен номер этапа от 1 до " +
                    std::to_string(kStageCount) + " или «" + std::string(kMasterCodeKey) + "»");
    }
}

} // namespace

OrganiserAnswers readAnswers(std::string_view bytes, Report& report)
{
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    OrganiserAnswers answers;
    int line = 0;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        readLine(text, ++line, answers, report);
    }
    for (int stage = 1; stage <= kStageCount; ++stage) {
        if (!answers.stages[static_cast<std::size_t>(stage - 1)]) {
            problem(report, 0, "нет ответа этапа " + std::to_string(stage));
        }
    }
    if (!answers.masterCode) {
        problem(report, 0, "нет строки «" + std::string(kMasterCodeKey) + ": код»");
    }
    return answers;
}

} // namespace zeltir::maker
