/*
 * Runs the ranking for files dropped on the program or for the working folder. It picks the folder
 * to write in, builds the standings with no school filter, and writes the CSV table and then the
 * HTML page there. It returns an exit code, the page's path when both files were written, and a
 * message that lists problems by paths shown from that folder.
 */
#include "DesktopRun.h"

#include "CommandLine.h"
#include "CsvOutput.h"
#include "PathText.h"
#include "Standings.h"

#include <filesystem>

namespace zeltir::standings {
namespace {

namespace fs = std::filesystem;

// A folder input is used as it is. A file uses its parent, for example "results/a.txt" gives
// "results", and a bare "a.txt" gives ".". The error code keeps a missing path from throwing, so
// it counts as a file.
fs::path outputFolder(const std::string& firstInput)
{
    const fs::path input = pathOf(firstInput);
    std::error_code ignored;
    if (fs::is_directory(input, ignored)) {
        return input;
    }
    return input.has_parent_path() ? input.parent_path() : fs::path(".");
}

// A path inside the folder written to is shown from there: the message names that folder.
std::string shownFrom(const fs::path& folder, const std::string& file)
{
    const fs::path inside = pathOf(file).lexically_relative(folder);
    // With folder "/r", "/r/sub/a.txt" is shown as "sub/a.txt". "/x/a.txt" becomes "../x/a.txt",
    // which leaves the folder, so it is kept whole.
    if (inside.empty() || inside == "." || *inside.begin() == "..") {
        return file;
    }
    return textOf(inside);
}

std::string problemList(const Standings& standings, const fs::path& folder)
{
    std::string text;
    const auto& problems = standings.problems();
    for (std::size_t at = 0; at < problems.size() && at < kListedProblems; ++at) {
        Problem shown = problems[at];
        shown.file = shownFrom(folder, shown.file);
        text += describe(shown) + "\n";
    }
    if (problems.size() > kListedProblems) {
        // With 25 problems, 20 are listed and then "…и ещё 5.".
        text += "…и ещё " + std::to_string(problems.size() - kListedProblems) + ".\n";
    }
    return text;
}

} // namespace

DesktopOutcome runFromDesktop(std::vector<std::string> inputs, const std::string& workingFolder)
{
    if (inputs.empty()) {
        inputs.push_back(workingFolder);
    }
    const fs::path folder = outputFolder(inputs.front());
    const Standings standings(inputs, {});
    DesktopOutcome outcome;
    // The exit code reflects unread lines even when the files are written; only a write failure
    // below replaces it.
    outcome.exitCode = standings.anyUnread() ? kSomeUnread : kAllRead;
    const std::string problems = problemList(standings, folder);
    // When no run was read, neither file is written and the message carries the problem list.
    if (standings.rows().size() == 0) {
        outcome.message =
            "Таблица мест не составлена: не прочитано ни одного результата.\n\n" + problems;
        return outcome;
    }

    const std::string table = textOf(folder / kDesktopTableName);
    const std::string page = textOf(folder / kDesktopPageName);
    // The table is written before the page. The first failure stops the loop, so a failed table
    // leaves the page unwritten, and the outcome has no page path.
    for (const auto& [file, write] :
         {std::pair<std::string, std::function<void(std::ostream&)>>{
              table, [&](std::ostream& out) { writeCsv(out, standings.rows()); }},
          {page, [&](std::ostream& out) { standings.writePage(out); }}}) {
        if (const std::string failure = writeWholeFile(file, write); !failure.empty()) {
            outcome.exitCode = kCannotRun;
            outcome.message = "Таблица мест не записана: " + file + ": " + failure + "\n";
            return outcome;
        }
    }
    outcome.page = page;
    // Without problems the message stays empty and only the page path is returned.
    if (!problems.empty()) {
        outcome.message = "Таблица мест записана: " + page + " и " + kDesktopTableName +
                          ".\n\nЗамечания (строки и файлы с ошибками в таблицу не вошли):\n" +
                          problems;
    }
    return outcome;
}

} // namespace zeltir::standings
