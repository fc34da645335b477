/*
 * Reads the bytes of one result file into runs and problems, line by line. read drops a UTF-8 mark
 * and registers the file, then for each line looks for an exact repeat among the kept lines,
 * parses well-formed non-ASCII UTF-8 lines as UTF-8, rejects other lines holding 0x98, and parses
 * the rest in their own bytes as Windows-1251 when the school survives that code page. Any line
 * still unread is decoded and goes through the UTF-8 path. Repeat notes and the UTF-8 warning are
 * added after the last line.
 */
#include "ResultFileReader.h"

#include "Encoding.h"
#include "LineParser.h"
#include "PathText.h"
#include "ResultLine.h"
#include "Windows1251.h"

#include <cstring>
#include <map>

namespace zeltir::standings {
namespace {

constexpr std::string_view kUtf8Mark = "\xef\xbb\xbf";

void lineError(ReadResult& into, const ResultTextReader::LineAt& at, std::string_view reason,
               std::string_view text)
{
    into.problems.push_back(
        {Problem::Kind::Error, at.file, at.lineNumber,
         "строка не прочитана: " + std::string(reason) + ": «" + std::string(text) + "»"});
}

// A byte that a result file seldom holds, looked for once through the whole file rather than in
// each line: lines are asked about in the file's order.
class RareByte
{
  public:
    RareByte(std::string_view bytes, char byte) : end_(bytes.data() + bytes.size()), byte_(byte) {}

    // Lines must come in increasing order within the same bytes. A search runs only when the last
    // hit lies before this line, so each byte is scanned once per file: with a hit at offset 100,
    // lines from 0 and 40 answer from the kept pointer, and the line from 90 to 130 holds it. No
    // hit leaves next_ at the end, which answers every later line without a search.
    bool within(std::string_view line)
    {
        if (next_ == nullptr || next_ < line.data()) {
            const auto left = static_cast<std::size_t>(end_ - line.data());
            const void* found = left == 0 ? nullptr : std::memchr(line.data(), byte_, left);
            next_ = found == nullptr ? end_ : static_cast<const char*>(found);
        }
        return next_ < line.data() + line.size();
    }

  private:
    const char* next_ = nullptr;
    const char* end_;
    char byte_;
};

// {3, 7, 12} gives "3, 7, 12"; an empty list gives empty text.
std::string joinNumbers(const std::vector<int>& numbers)
{
    std::string text;
    for (const int number : numbers) {
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    }
    return text;
}

} // namespace

std::optional<std::string> schoolOfFileName(const std::filesystem::path& file)
{
    const std::string name = textOf(file.filename());
    // The length check keeps the substring length from wrapping when a name shorter than prefix
    // plus suffix both starts and ends right.
    if (name.size() < kResultFilePrefix.size() + kResultFileSuffix.size() ||
        !name.starts_with(kResultFilePrefix) || !name.ends_with(kResultFileSuffix)) {
        return std::nullopt;
    }
    const std::string_view school = std::string_view(name).substr(
        kResultFilePrefix.size(),
        name.size() - kResultFilePrefix.size() - kResultFileSuffix.size());
    return isWellFormedUtf8(school) ? std::string(school) : fromWindows1251(school).utf8;
}

void ResultTextReader::readUtf8(std::string_view text, const LineAt& at,
                                const KeptLines::Found& earlier, std::string_view raw,
                                ReadResult& into)
{
    auto parsed = parseResultLine(text, at.fileSchool);
    if (const auto* problem = std::get_if<LineError>(&parsed)) {
        lineError(into, at, problem->reason, text);
        return;
    }
    kept_.keep(earlier, raw,
               static_cast<std::uint32_t>(
                   into.runs.add(std::get<ResultEntry>(parsed), at.fileNumber, at.lineNumber)));
}

void ResultTextReader::read(std::string_view bytes, const std::string& file,
                            std::string_view fileSchool, ReadResult& into)
{
    if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    // Line numbers start at 1, as the loop counts before each line.
    LineAt at{file, into.runs.addFile(file), fileSchool, 0};
    kept_.startFile(bytes);
    // A line in Windows-1251 is read in its own bytes and only its texts are decoded, when the
    // file's school can be written in the code page at all.
    std::optional<std::string> schoolIn1251 = toWindows1251(fileSchool);
    if (schoolIn1251->find('\x98') != std::string::npos ||
        fromWindows1251(*schoolIn1251).utf8 != fileSchool) {
        schoolIn1251.reset();
    }
    const std::optional<FileSchool> fileSchoolIn1251 =
        schoolIn1251 ? std::optional(FileSchool(*schoolIn1251)) : std::nullopt;
    // The numbers of every line that repeats a kept one, by the run kept.
    std::map<std::size_t, std::vector<int>> repeats;
    std::vector<int> utf8Lines;
    const LinePieces& pieces1251 = windows1251Pieces();
    // 0x98 is the one byte the code page leaves without a character.
    RareByte noCharacter(bytes, '\x98');
    RareByte quote(bytes, '"');

    while (!bytes.empty()) {
        ++at.lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (raw.ends_with('\r')) {
            raw.remove_suffix(1);
        }

        // The CR is stripped first, so a CR LF line matches the same line ending in LF; a repeat
        // is not parsed again, and the kept run's own line number leads its list.
        const KeptLines::Found earlier = kept_.find(raw);
        if (earlier.run != KeptLines::kNone) {
            auto& lines = repeats[earlier.run];
            if (lines.empty()) {
                lines.push_back(into.runs.lineNumber(earlier.run));
            }
            lines.push_back(at.lineNumber);
            continue;
        }

        // ASCII reads the same in both encodings; this test comes before the 0x98 one, as 0x98 can
        // be a UTF-8 continuation byte.
        if (!isAscii(raw) && isWellFormedUtf8(raw)) {
            utf8Lines.push_back(at.lineNumber);
            readUtf8(raw, at, earlier, raw, into);
            continue;
        }
        if (noCharacter.within(raw)) {
            lineError(into, at, "байт без знака в Windows-1251", decodeWindows1251(raw, decoded_));
            continue;
        }
        if (schoolIn1251) {
            ResultEntry entry;
            // A false return means the line parsed; the entry's texts point into raw, and
            // addWindows1251 writes them out as UTF-8.
            if (!parseResultLineInto(raw, *fileSchoolIn1251, pieces1251, entry)) {
                kept_.keep(earlier, raw,
                           static_cast<std::uint32_t>(into.runs.addWindows1251(
                               entry, at.fileNumber, at.lineNumber, quote.within(raw))));
                continue;
            }
        }
        // Read again as UTF-8 for the reason, in letters the organisers can read.
        readUtf8(decodeWindows1251(raw, decoded_), at, earlier, raw, into);
    }

    // Notes are added after the whole file so each repeated run gets one note with all its lines.
    for (const auto& [run, lines] : repeats) {
        into.runs.addNote(run, "строка повторена в файле: строки " + joinNumbers(lines));
    }
    if (!utf8Lines.empty()) {
        into.problems.push_back(
            {Problem::Kind::Warning, file, 0,
             "строки в UTF-8 вместо Windows-1251, прочитаны как UTF-8: " + joinNumbers(utf8Lines)});
    }
}

void readResultText(std::string_view bytes, const std::string& file, std::string_view fileSchool,
                    ReadResult& into)
{
    ResultTextReader().read(bytes, file, fileSchool, into);
}

} // namespace zeltir::standings
