#include "LineParser.h"

#include "ResultLine.h"

#include <algorithm>

namespace zeltir::standings {
namespace {

constexpr int kLastStage = 20;

bool consumeSuffix(std::string_view& text, std::string_view suffix)
{
    if (!text.ends_with(suffix)) {
        return false;
    }
    text.remove_suffix(suffix.size());
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Seconds of an HH:MM:SS clock text, or -1 when the text is not one.
int clockSeconds(std::string_view text)
{
    if (text.size() != 8 || text[2] != ':' || text[5] != ':') {
        return -1;
    }
    for (const std::size_t at : {0, 1, 3, 4, 6, 7}) {
        if (!isDigit(text[at])) {
            return -1;
        }
    }
    const auto field = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const int minutes = field(3);
    const int seconds = field(6);
    if (minutes > 59 || seconds > 59) {
        return -1;
    }
    return field(0) * 3600 + minutes * 60 + seconds;
}

// 1 to 20 written without a leading zero, or 0 for anything else.
int stageNumber(std::string_view label)
{
    if (label.empty() || label.size() > 2 || label[0] == '0' ||
        !std::all_of(label.begin(), label.end(), isDigit)) {
        return 0;
    }
    const int number = label.size() == 1 ? label[0] - '0' : (label[0] - '0') * 10 + label[1] - '0';
    return number <= kLastStage ? number : 0;
}

// Takes the status separator and `status` off the end of `text`, or leaves it as it was.
bool consumeStatus(std::string_view& text, std::string_view status)
{
    std::string_view rest = text;
    if (!consumeSuffix(rest, status) || !consumeSuffix(rest, kStatusSeparator)) {
        return false;
    }
    text = rest;
    return true;
}

LineError error(std::string reason)
{
    return LineError{std::move(reason)};
}

std::string quoted(std::string_view text)
{
    return "«" + std::string(text) + "»";
}

// Reads the stage piece, label, time piece, time, status separator and status off the end of
// `rest`.
std::variant<ResultEntry, LineError> readStartedTail(std::string_view& rest)
{
    ResultEntry entry;
    if (consumeStatus(rest, kEarlyStatus)) {
        entry.ending = Ending::Early;
    } else if (consumeStatus(rest, kTimedOutStatus)) {
        entry.ending = Ending::TimedOut;
    } else {
        return error("нет окончания " + quoted(endingText(Ending::Early)) + ", " +
                     quoted(endingText(Ending::TimedOut)) + " или " +
                     quoted(endingText(Ending::NotStarted)) +
                     ": строка оборвана или записана не программой");
    }

    constexpr std::size_t kClockLength = 8;
    if (rest.size() >= kClockLength && clockSeconds(rest.substr(rest.size() - kClockLength)) >= 0 &&
        rest.substr(0, rest.size() - kClockLength).ends_with(kTimePiece)) {
        entry.time = rest.substr(rest.size() - kClockLength);
        entry.timeSeconds = clockSeconds(entry.time);
        rest.remove_suffix(kClockLength);
    }
    if (!consumeSuffix(rest, kTimePiece)) {
        return error("нет времени вида " + quoted(std::string(kTimePiece) + "ЧЧ:ММ:СС"));
    }

    // The labels never hold the stage piece, so its last occurrence starts the label.
    const std::size_t stageAt = rest.rfind(kStagePiece);
    if (stageAt == std::string_view::npos) {
        return error("нет " + quoted(shownPiece(kStagePiece)));
    }
    const std::string_view label = rest.substr(stageAt + kStagePiece.size());
    rest = rest.substr(0, stageAt);

    if (label == kFinishedLabel) {
        entry.reach = Reach::Finished;
    } else if (label.empty()) {
        entry.reach = Reach::NeverStarted;
    } else {
        entry.stage = stageNumber(label);
        if (entry.stage == 0) {
            return error("этап " + quoted(label) + " не от 1 до " + std::to_string(kLastStage));
        }
        entry.reach = Reach::Stage;
    }

    // Stage and time are empty together, and only when the time ran out before the start.
    if (label.empty() != entry.time.empty()) {
        return error("этап и время бывают пустыми только оба сразу");
    }
    if (label.empty() && entry.ending != Ending::TimedOut) {
        return error("без этапа и времени бывает только " + quoted(endingText(Ending::TimedOut)));
    }
    return entry;
}

} // namespace

std::variant<ResultEntry, LineError> parseResultLine(std::string_view line,
                                                     std::string_view fileSchool)
{
    if (line.empty()) {
        return error("пустая строка");
    }
    std::string_view rest = line;
    ResultEntry entry;
    if (consumeSuffix(rest, kNotStartedTail)) {
        entry.reach = Reach::NeverStarted;
        entry.ending = Ending::NotStarted;
    } else {
        auto tail = readStartedTail(rest);
        if (std::holds_alternative<LineError>(tail)) {
            return tail;
        }
        entry = std::move(std::get<ResultEntry>(tail));
    }

    const std::string_view school =
        rest.size() >= fileSchool.size() ? rest.substr(rest.size() - fileSchool.size()) : "";
    if (rest.size() < fileSchool.size() || SchoolNameForm(school) != fileSchool ||
        !rest.substr(0, rest.size() - school.size()).ends_with(kFieldSeparator)) {
        return error("школа в строке не та, что в имени файла («" + std::string(fileSchool) + "»)");
    }
    entry.school = school;
    rest.remove_suffix(school.size() + kFieldSeparator.size());

    const std::size_t split = rest.rfind(kFieldSeparator);
    if (split == std::string_view::npos) {
        return error("нет двух пробелов между именами и классом");
    }
    entry.names = rest.substr(0, split);
    entry.schoolClass = rest.substr(split + kFieldSeparator.size());
    if (rest.find(kFieldSeparator) != split) {
        entry.notes.push_back("граница имён и класса неоднозначна");
    }
    return entry;
}

} // namespace zeltir::standings
