#include "LineParser.h"

#include "ResultLine.h"
#include "StageTable.h"
#include "Windows1251.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>

namespace zeltir::standings {
namespace {

// The pieces are a few bytes long and compared many times a line: a word at a time in place,
// the last word overlapping the one before, is quicker than a call or a loop over the bytes.
std::uint64_t word(const char* at)
{
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint32_t halfWord(const char* at)
{
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

inline bool sameBytes(const char* text, const char* piece, std::size_t size)
{
    if (size >= 8) {
        for (std::size_t at = 0; at + 8 < size; at += 8) {
            if (word(text + at) != word(piece + at)) {
                return false;
            }
        }
        return word(text + size - 8) == word(piece + size - 8);
    }
    if (size >= 4) {
        return halfWord(text) == halfWord(piece) &&
               halfWord(text + size - 4) == halfWord(piece + size - 4);
    }
    if (size >= 2) {
        return text[0] == piece[0] && text[1] == piece[1] && text[size - 1] == piece[size - 1];
    }
    return size == 0 || text[0] == piece[0];
}

bool standsAt(std::string_view text, std::size_t at, std::string_view piece)
{
    return sameBytes(text.data() + at, piece.data(), piece.size());
}

bool endsWith(std::string_view text, std::string_view piece)
{
    return text.size() >= piece.size() && standsAt(text, text.size() - piece.size(), piece);
}

// The first of two spaces in a row, seven places a turn: each byte of a word that is a space is
// marked, and a mark with another after it starts a pair; the words overlap by a byte, so that no
// pair falls between two.
std::size_t findDoubleSpace(std::string_view text)
{
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kSpaces = 0x2020202020202020;
    constexpr std::uint64_t kLowBits = 0x7f7f7f7f7f7f7f7f;
    std::size_t at = 0;
    for (; at + 8 <= text.size(); at += 7) {
        const std::uint64_t other = word(text.data() + at) ^ kSpaces;
        const std::uint64_t spaces = ~(((other & kLowBits) + kLowBits) | other | kLowBits);
        if (const std::uint64_t pairs = spaces & (spaces >> 8); pairs != 0) {
            return at + static_cast<std::size_t>(std::countr_zero(pairs)) / 8;
        }
    }
    for (; at + 1 < text.size(); ++at) {
        if (text[at] == ' ' && text[at + 1] == ' ') {
            return at;
        }
    }
    return std::string_view::npos;
}

// Looked for from the end by its last byte, which in the pieces searched for this way is rare in
// what stands before them.
std::size_t findLast(std::string_view text, std::string_view piece)
{
    const char* const begin = text.data();
    for (const char* end = begin + text.size();
         static_cast<std::size_t>(end - begin) >= piece.size(); --end) {
        if (end[-1] == piece.back() && sameBytes(end - piece.size(), piece.data(), piece.size())) {
            return static_cast<std::size_t>(end - begin) - piece.size();
        }
    }
    return std::string_view::npos;
}

bool consumeSuffix(std::string_view& text, std::string_view suffix)
{
    if (!endsWith(text, suffix)) {
        return false;
    }
    text.remove_suffix(suffix.size());
    return true;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Seconds of an HH:MM:SS clock text, or -1 when the text is not one. Its eight bytes are
// checked at once, as a word: every byte in 0x30 to 0x3F, the colons at their places and the
// digits' low halves at most 9.
int clockSeconds(std::string_view text)
{
    if (text.size() != 8) {
        return -1;
    }
    static_assert(std::endian::native == std::endian::little);
    constexpr std::uint64_t kHighHalves = 0xf0f0f0f0f0f0f0f0;
    constexpr std::uint64_t kDigitBytes = 0xffff00ffff00ffff; // all but bytes 2 and 5
    const std::uint64_t bytes = word(text.data());
    const std::uint64_t low = bytes & ~kHighHalves;
    if ((bytes & kHighHalves) != 0x3030303030303030 || text[2] != ':' || text[5] != ':' ||
        ((low + 0x0606060606060606) & 0x1010101010101010 & kDigitBytes) != 0) {
        return -1;
    }
    const auto field = [&](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const int minutes = field(3);
    const int seconds = field(6);
    if (minutes > 59 || seconds > 59) {
        return -1;
    }
    return field(0) * 3600 + minutes * 60 + seconds;
}

// 1 to kStageCount written without a leading zero, or 0 for anything else.
int stageNumber(std::string_view label)
{
    if (label.empty() || label.size() > 2 || label[0] == '0' ||
        !std::all_of(label.begin(), label.end(), isDigit)) {
        return 0;
    }
    const int number = label.size() == 1 ? label[0] - '0' : (label[0] - '0') * 10 + label[1] - '0';
    return number <= kStageCount ? number : 0;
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
std::optional<LineError> readStartedTail(std::string_view& rest, const LinePieces& pieces,
                                         ResultEntry& entry)
{
    if (consumeSuffix(rest, pieces.earlyTail)) {
        entry.ending = Ending::Early;
    } else if (consumeSuffix(rest, pieces.timedOutTail)) {
        entry.ending = Ending::TimedOut;
    } else {
        return error("нет окончания " + quoted(endingText(Ending::Early)) + ", " +
                     quoted(endingText(Ending::TimedOut)) + " или " +
                     quoted(endingText(Ending::NotStarted)) +
                     ": строка оборвана или записана не программой");
    }

    // The time piece, with the clock after it or, before the start, nothing.
    constexpr std::size_t kClockLength = 8;
    const std::size_t timedAt = rest.size() - std::min(rest.size(), kClockLength);
    const std::string_view time = rest.substr(timedAt);
    const int seconds = time.size() == kClockLength ? clockSeconds(time) : -1;
    if (seconds >= 0 && endsWith(rest.substr(0, timedAt), pieces.timePiece)) {
        entry.time = time;
        entry.timeSeconds = seconds;
        rest.remove_suffix(kClockLength + pieces.timePiece.size());
    } else if (!consumeSuffix(rest, pieces.timePiece)) {
        return error("нет времени вида " + quoted(std::string(kTimePiece) + "ЧЧ:ММ:СС"));
    }

    // The labels never hold the stage piece, so its last occurrence starts the label.
    const std::size_t stageAt = findLast(rest, pieces.stagePiece);
    if (stageAt == std::string_view::npos) {
        return error("нет " + quoted(shownPiece(kStagePiece)));
    }
    const std::string_view label = rest.substr(stageAt + pieces.stagePiece.size());
    rest = rest.substr(0, stageAt);

    if (label == pieces.finishedLabel) {
        entry.reach = Reach::Finished;
    } else if (label.empty()) {
        entry.reach = Reach::NeverStarted;
    } else {
        entry.stage = stageNumber(label);
        if (entry.stage == 0) {
            return error("этап " + quoted(label) + " не от 1 до " + std::to_string(kStageCount));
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
    return std::nullopt;
}

// The school in the line as the file name gives it; the usual school, which has no "\\", "/" or
// ":", is compared without making its name form.
bool sameSchool(std::string_view school, const FileSchool& fileSchool)
{
    if (fileSchool.withoutNameSigns && school.size() == fileSchool.school.size() &&
        sameBytes(school.data(), fileSchool.school.data(), school.size())) {
        return true;
    }
    return SchoolNameForm(school) == fileSchool.school;
}

LinePieces piecesIn(std::string (*encode)(std::string_view))
{
    return {encode(kFieldSeparator),
            encode(kStagePiece),
            encode(kTimePiece),
            encode(kNotStartedTail),
            encode(kFinishedLabel),
            encode(kStatusSeparator) + encode(kEarlyStatus),
            encode(kStatusSeparator) + encode(kTimedOutStatus)};
}

std::string asItIs(std::string_view text)
{
    return std::string(text);
}

} // namespace

const LinePieces& utf8Pieces()
{
    static const LinePieces pieces = piecesIn(asItIs);
    return pieces;
}

const LinePieces& windows1251Pieces()
{
    static const LinePieces pieces = piecesIn(toWindows1251);
    return pieces;
}

std::variant<ResultEntry, LineError> parseResultLine(std::string_view line,
                                                     std::string_view fileSchool)
{
    ResultEntry entry;
    if (auto failure = parseResultLineInto(line, FileSchool(fileSchool), utf8Pieces(), entry)) {
        return std::move(*failure);
    }
    return entry;
}

FileSchool::FileSchool(std::string_view school)
    : school(school), withoutNameSigns(std::none_of(school.begin(), school.end(), [](char c) {
          return c == '\\' || c == '/' || c == ':';
      }))
{
}

std::optional<LineError> parseResultLineInto(std::string_view line, const FileSchool& fileSchool,
                                             const LinePieces& pieces, ResultEntry& entry)
{
    const std::string_view fileSchoolText = fileSchool.school;
    if (line.empty()) {
        return error("пустая строка");
    }
    std::string_view rest = line;
    if (consumeSuffix(rest, pieces.notStartedTail)) {
        entry.reach = Reach::NeverStarted;
        entry.ending = Ending::NotStarted;
    } else {
        if (auto failure = readStartedTail(rest, pieces, entry)) {
            return failure;
        }
    }

    const std::string_view school = rest.size() >= fileSchoolText.size()
                                        ? rest.substr(rest.size() - fileSchoolText.size())
                                        : "";
    if (rest.size() < fileSchoolText.size() || !sameSchool(school, fileSchool) ||
        !endsWith(rest.substr(0, rest.size() - school.size()), pieces.fieldSeparator)) {
        return error("школа в строке не та, что в имени файла («" + std::string(fileSchoolText) +
                     "»)");
    }
    entry.school = school;
    rest.remove_suffix(school.size() + pieces.fieldSeparator.size());

    const std::size_t split = findLast(rest, pieces.fieldSeparator);
    if (split == std::string_view::npos) {
        return error("нет двух пробелов между именами и классом");
    }
    entry.names = rest.substr(0, split);
    entry.schoolClass = rest.substr(split + pieces.fieldSeparator.size());
    static_assert(kFieldSeparator == "  ");
    if (findDoubleSpace(rest) != split) {
        entry.ambiguousBoundary = true;
    }
    return std::nullopt;
}

} // namespace zeltir::standings
