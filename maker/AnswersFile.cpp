#include "AnswersFile.h"

#include "AnswerForms.h"
#include "LetterCase.h"
#include "Unicode.h"

#include <algorithm>
#include <charconv>
#include <vector>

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

// The master code's key in any letter case, as Notepad's Caps Lock leaves it.
bool isMasterCodeKey(std::string_view key)
{
    const auto lower = [](std::string_view text) {
        std::u32string letters;
        for (std::size_t at = 0; at < text.size();) {
            letters.push_back(lowerCase(nextCharacter(text, at)));
        }
        return letters;
    };
    return lower(key) == lower(kMasterCodeKey);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Lines that name no key it knows: each is taken for one of the keys found missing, a line whose
// key (before its colon, or its first word when it has none) holds a digit for a stage's
// ("5 table", "этап 5: table"), any other for the master code's, so that one slip is told once.
struct Unread
{
    std::size_t stageLines = 0;
    bool codeLine = false;

    void add(std::string_view text)
    {
        const std::size_t colon = text.find(':');
        const std::string_view key =
            text.substr(0, colon != std::string_view::npos ? colon : text.find(' '));
        if (std::any_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            ++stageLines;
        } else {
            codeLine = true;
        }
    }
};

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

// Reads one line, without its line end. Spaces and tabs before its first character are not
// seen in Notepad, so a line of nothing else is empty and a comment may be indented.
void readLine(std::string_view text, int line, OrganiserAnswers& answers, Report& report,
              Unread& unread)
{
    const std::size_t first = std::find_if_not(text.begin(), text.end(), isBlank) - text.begin();
    text.remove_prefix(first);
    if (text.empty() || text.front() == '#') {
        return;
    }
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || (colon + 1 < text.size() && text[colon + 1] != ' ')) {
        unread.add(text);
        problem(report, line,
                "строка должна быть вида «N: ответ» или «" + std::string(kMasterCodeKey) +
                    ": код»");
        return;
    }
    const std::string_view key = text.substr(0, colon);
    AnswerLine entry{std::string(text.substr(std::min(text.size(), colon + 2))), line};
    if (isMasterCodeKey(key)) {
        keep(answers.masterCode, std::move(entry), "мастер-код", report);
    } else if (const std::optional<int> stage = stageOf(key)) {
        keep(answers.stages[static_cast<std::size_t>(*stage - 1)], std::move(entry),
             "ответ этапа " + std::to_string(*stage), report);
    } else {
        unread.add(text);
        problem(report, line,
                "неизвестный ключ «" + std::string(key) + "»: нужен номер этапа от 1 до " +
                    std::to_string(kStageCount) + " или «" + std::string(kMasterCodeKey) + "»");
    }
}

// Why the whole file cannot be read line by line, said once rather than at every line it spoils:
// UTF-16 (Notepad's "Юникод"), line ends of a lone CR, or another code page than UTF-8.
std::optional<Finding> wholeFileProblem(std::string_view bytes)
{
    const auto whole = [](int line, std::string text) {
        return Finding{std::string(kAnswersFileName), line, std::move(text)};
    };
    // A byte order mark, or a first character of ASCII with its zero byte beside it.
    if (bytes.starts_with("\xff\xfe") || bytes.starts_with("\xfe\xff") ||
        (bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0'))) {
        return whole(0, "файл сохранён в UTF-16: сохраните его в UTF-8 (в Блокноте: «Сохранить "
                        "как», кодировка UTF-8)");
    }
    if (bytes.find('\r') != std::string_view::npos && bytes.find('\n') == std::string_view::npos) {
        return whole(0, "строки файла кончаются одним знаком CR: сохраните его с концами строк "
                        "Windows (CR LF) или Unix (LF)");
    }
    int line = 1;
    for (std::size_t at = 0; at < bytes.size(); ++line) {
        const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
        if (!codePoints(bytes.substr(at, end - at))) {
            return whole(line, "строка не в UTF-8 (файл сохранён в другой кодировке?): сохраните "
                               "файл в кодировке UTF-8");
        }
        at = end + 1;
    }
    return std::nullopt;
}

} // namespace

OrganiserAnswers readAnswers(std::string_view bytes, Report& report)
{
    if (bytes.starts_with(kByteOrderMark)) {
        bytes.remove_prefix(kByteOrderMark.size());
    }
    OrganiserAnswers answers;
    if (std::optional<Finding> whole = wholeFileProblem(bytes)) {
        report.problems.push_back(std::move(*whole));
        return answers;
    }
    int line = 0;
    Unread unread;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view text = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (text.ends_with('\r')) {
            text.remove_suffix(1);
        }
        readLine(text, ++line, answers, report, unread);
    }
    std::vector<int> missing;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        if (!answers.stages[static_cast<std::size_t>(stage - 1)]) {
            missing.push_back(stage);
        }
    }
    if (missing.size() == answers.stages.size() && !answers.masterCode && unread.stageLines == 0 &&
        !unread.codeLine) {
        problem(report, 0,
                "в файле нет ни одного ответа: нужны строки «N: ответ» для этапов 1 … " +
                    std::to_string(kStageCount) + " и строка «" + std::string(kMasterCodeKey) +
                    ": код»");
        return answers;
    }
    // Missing stages that unread lines may stand for are named by those lines alone.
    if (unread.stageLines < missing.size()) {
        for (const int stage : missing) {
            problem(report, 0, "нет ответа этапа " + std::to_string(stage));
        }
    }
    if (!answers.masterCode && !unread.codeLine) {
        problem(report, 0, "нет строки «" + std::string(kMasterCodeKey) + ": код»");
    }
    return answers;
}

} // namespace zeltir::maker
