#include "ResultFileReader.h"

#include "Encoding.h"
#include "LineParser.h"
#include "PathText.h"
#include "ResultLine.h"

#include <map>

namespace zeltir::standings {
namespace {

constexpr std::string_view kUtf8Mark = "\xef\xbb\xbf";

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
    const std::string name = textOfPath(file.filename());
    if (name.size() < kResultFilePrefix.size() + kResultFileSuffix.size() ||
        !name.starts_with(kResultFilePrefix) || !name.ends_with(kResultFileSuffix)) {
        return std::nullopt;
    }
    const std::string_view school = std::string_view(name).substr(
        kResultFilePrefix.size(),
        name.size() - kResultFilePrefix.size() - kResultFileSuffix.size());
    return isWellFormedUtf8(school) ? std::string(school) : fromWindows1251(school).utf8;
}

void ResultTextReader::read(std::string_view bytes, const std::string& file,
                            std::string_view fileSchool, ReadResult& into)
{
    if (bytes.starts_with(kUtf8Mark)) {
        bytes.remove_prefix(kUtf8Mark.size());
    }
    const std::uint32_t fileNumber = into.runs.addFile(file);
    kept_.startFile(bytes);
    // The numbers of every line that repeats a kept one, by the run kept.
    std::map<std::size_t, std::vector<int>> repeats;
    std::vector<int> utf8Lines;

    int lineNumber = 0;
    while (!bytes.empty()) {
        ++lineNumber;
        const std::size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (raw.ends_with('\r')) {
            raw.remove_suffix(1);
        }

        const KeptLines::Found earlier = kept_.find(raw);
        if (earlier.run != KeptLines::kNone) {
            auto& lines = repeats[earlier.run];
            if (lines.empty()) {
                lines.push_back(into.runs.lineNumber(earlier.run));
            }
            lines.push_back(lineNumber);
            continue;
        }

        std::string_view text = raw;
        bool complete = true;
        if (!isAscii(raw) && isWellFormedUtf8(raw)) {
            utf8Lines.push_back(lineNumber);
        } else {
            text = decodeWindows1251(raw, decoded_);
            // 0x98 is the one byte the code page leaves without a character.
            complete = raw.find('\x98') == std::string_view::npos;
        }
        auto parsed = complete ? parseResultLine(text, fileSchool)
                               : LineError{"байт без знака в Windows-1251"};
        if (const auto* problem = std::get_if<LineError>(&parsed)) {
            into.problems.push_back(
                {Problem::Kind::Error, file, lineNumber,
                 "строка не прочитана: " + problem->reason + ": «" + std::string(text) + "»"});
            continue;
        }
        kept_.keep(earlier, raw,
                   static_cast<std::uint32_t>(
                       into.runs.add(std::get<ResultEntry>(parsed), fileNumber, lineNumber)));
    }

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
