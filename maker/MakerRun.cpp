/*
 * Turns a contest folder into a contest program, either from the command line or from a folder
 * dropped on the maker. Both ways go through makeFolder, which reads the maker's own executable,
 * takes the contest program it carries and hands it to makeContest. The Report that comes back
 * decides the exit status. runMaker sends problems and warnings to err and notes to out, while
 * runFromDesktop gathers the result and every finding into one message.
 */
#include "MakerRun.h"

#include "CarriedProgram.h"
#include "Files.h"
#include "MakeContest.h"
#include "ProgramNames.h"

#include <sstream>

namespace zeltir::maker {
namespace {

namespace fs = std::filesystem;

// The help text names both programs through makerProgramName and contestProgramName, and its exit
// codes 0, 1 and 2 are kMade, kProblems and kBadCommandLine.
std::string usage()
{
    return "Использование: " + std::string(makerProgramName()) +
           " ПАПКА\n"
           "Делает из папки с картинками (title, stage01 … stage20, finish: JPEG, PNG или BMP) и\n"
           "файлом answers.txt программу конкурса " +
           std::string(contestProgramName()) +
           " в той же папке, а картинки, как их увидят\n"
           "участники, кладёт в её папку preview.\n"
           "Код выхода: 0, если программа сделана; 1, если в папке что-то не так (обо всём сказано "
           "в\n"
           "потоке ошибок) и ничего не записано; 2 при ошибке в вызове.\n";
}

// Writes each finding on its own line in describe's "file:line: text" form after the prefix; an
// empty list writes nothing.
void list(std::ostream& stream, const std::vector<Finding>& findings, std::string_view prefix)
{
    for (const Finding& finding : findings) {
        stream << prefix << describe(finding) << '\n';
    }
}

} // namespace

MakerOutcome makeFolder(const fs::path& folder, const fs::path& makerExecutable)
{
    // A refusal made before makeContest runs has the same shape as a failed make: one problem,
    // status kProblems and an empty path.
    const auto refused = [](Finding problem) {
        Report report;
        report.problems.push_back(std::move(problem));
        return MakerOutcome{kProblems, std::move(report), {}};
    };
    std::string maker;
    try {
        maker = readWholeFile(makerExecutable);
    } catch (const FileError& failure) {
        return refused({failure.file(), 0, std::string("не читается: ") + failure.what()});
    }
    // The contest program is taken from the bytes of the maker's own file; when none is found, the
    // folder is not looked at at all.
    const std::optional<std::string_view> program = carriedProgram(maker);
    if (!program) {
        return refused({textOf(makerExecutable), 0,
                        "в этом файле нет программы конкурса или она повреждена: возьмите " +
                            std::string(makerProgramName()) + " заново"});
    }
    Report report = makeContest(folder, *program);
    // Only problems count here: warnings and notes alone still give kMade.
    const bool made = report.problems.empty();
    return {made ? kMade : kProblems, std::move(report),
            made ? textOf(folder / pathOf(contestProgramName())) : std::string()};
}

int runMaker(const std::vector<std::string>& arguments, const fs::path& makerExecutable,
             std::ostream& out, std::ostream& err)
{
    // Help is given only when it is the sole argument; it goes to out with status 0.
    if (arguments.size() == 2 && (arguments[1] == "-h" || arguments[1] == "--help")) {
        out << usage();
        return kMade;
    }
    // Any other argument count, or a folder name starting with '-', is a bad call, and the usage
    // goes to err.
    if (arguments.size() != 2 || arguments[1].starts_with("-")) {
        err << usage();
        return kBadCommandLine;
    }
    const MakerOutcome outcome = makeFolder(pathOf(arguments[1]), makerExecutable);
    // Problems are listed first, then warnings with their prefix, both on err; notes are result
    // text and go to out.
    list(err, outcome.report.problems, "");
    list(err, outcome.report.warnings, "предупреждение: ");
    list(out, outcome.report.notes, "");
    if (outcome.exitCode == kMade) {
        out << "Программа конкурса сделана: " << outcome.made << '\n';
    } else {
        err << "Программа не сделана, ничего не записано.\n";
    }
    return outcome.exitCode;
}

DesktopOutcome runFromDesktop(const std::vector<std::string>& dropped,
                              const fs::path& workingFolder, const fs::path& makerExecutable)
{
    // More than one dropped item is refused before anything is read.
    if (dropped.size() > 1) {
        return {kBadCommandLine,
                "Перетащите на " + std::string(makerProgramName()) +
                    " одну папку конкурса (или запустите его в ней).",
                {}};
    }
    // With nothing dropped, the working folder is used, which is the case of a double-click inside
    // the contest folder.
    const fs::path folder = dropped.empty() ? workingFolder : pathOf(dropped.front());
    // With the error_code overload, a path that cannot be examined does not throw: is_regular_file
    // is then false, and makeFolder reports the folder itself.
    std::error_code error;
    // A dropped file is caught here so that the message can tell the organiser to drop a folder
    // instead.
    if (fs::is_regular_file(folder, error)) {
        return {kProblems,
                "Программа не сделана, ничего не записано.\n\n" + textOf(folder) +
                    ": это файл, а не папка: перетащите папку, а не файл\n",
                {}};
    }
    const MakerOutcome outcome = makeFolder(folder, makerExecutable);
    std::ostringstream message;
    if (outcome.exitCode == kMade) {
        message << "Программа конкурса сделана:\n" << outcome.made << "\n";
    } else {
        message << "Программа не сделана, ничего не записано. Исправьте в папке\n"
                << textOf(folder) << "\n\n";
    }
    list(message, outcome.report.problems, "");
    list(message, outcome.report.warnings, "Предупреждение: ");
    // A blank line sets the notes apart from the problems and warnings above them.
    if (!outcome.report.notes.empty()) {
        message << '\n';
    }
    list(message, outcome.report.notes, "");
    return {outcome.exitCode, message.str(), {}};
}

} // namespace zeltir::maker
