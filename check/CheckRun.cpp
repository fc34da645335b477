/*
 * Runs one folder check in two steps. The constructor writes a probe file, tests locks on it
 * through the second process, removes it, reads the contest program and gathers the other lines.
 * finish() then inserts the clock's line, works out the verdict and exit code, and appends one
 * report line unless the probe write failed.
 */
#include "CheckRun.h"

#include "IoError.h"
#include "OwnProgram.h"
#include "Platform.h"
#include "ProgramNames.h"
#include "Report.h"
#include "Windows1251.h"

#include <array>
#include <ctime>

namespace zeltir::check {
namespace {

namespace fs = std::filesystem;

// Where the clock's line goes among the others.
constexpr std::size_t kClockPlace = 5;

// Formats local time as year-month-day hour:minute:second; if localtime gives null the buffer
// stays zeroed and the text is empty.
std::string localDateTime()
{
    const std::time_t now = std::time(nullptr);
    const std::tm* local = std::localtime(&now);
    std::array<char, 32> text{};
    if (local != nullptr) {
        std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", local);
    }
    return text.data();
}

FolderFacts folderFacts(const fs::path& folder, const std::string& folderText)
{
    FolderFacts facts;
    facts.path = folderText;
    facts.network = isNetworkFolder(folder);
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    // Free space stays unset when it cannot be read, so the folder line leaves it out.
    if (!error) {
        facts.freeBytes = space.available;
    }
    facts.kind = folderKind(folder);
    facts.programName = contestProgramName();
    facts.programBelongsHere = contestProgramBelongsInFolder();
    facts.programHere = fs::exists(folder / facts.programName, error);
    return facts;
}

} // namespace

CheckRun::CheckRun(const ResultFileOptions& options, const LayerFacts& layer,
                   const SecondProcess& second)
    : options_(options), who_(whoRuns())
{
    std::error_code error;
    fs::path full = fs::absolute(options.folder, error);
    // An absolute path of "." ends in a "." component, as in /srv/results/.; dropping it makes the
    // report name /srv/results.
    if (full.filename() == ".") {
        full = full.parent_path();
    }
    folderText_ = textOf(error ? options.folder : full);

    const std::string probe = probeFileName(who_.pc);
    // A probe left from an earlier check is cleared first, so the new write starts with no such
    // file.
    removeLeftProbe(options.folder, probe);
    ProbeFacts probeFacts =
        writeProbe(options, probe, "Проверка записи зельтира: " + who_.pc + ", " + localDateTime());
    // The lock test works on the probe file, so it is skipped when the probe could not be written,
    // and it runs before the probe is removed.
    const LockFacts lockFacts =
        probeFacts.failedStep == ProbeFacts::Step::Write
            ? LockFacts{LockFacts::Outcome::NotTried, "в папку нельзя писать"}
            : checkLocks(options, probe, second);
    removeProbe(options.folder, probe, probeFacts);
    // Only a write failure is kept: finish() then keeps no report, while a failed read-back or
    // removal still lets it write one.
    if (probeFacts.failedStep == ProbeFacts::Step::Write) {
        probeWriteError_ = probeFacts.code;
    }

    // Named by its full path when it is not the folder's own (Linux's installed zeltir).
    const fs::path program = contestProgram(options.folder);
    const ContestFacts contest = checkContest(program, program.parent_path() == options.folder
                                                           ? std::string(contestProgramName())
                                                           : textOf(program));
    fingerprint_ = contest.fingerprint;
    // The window's order; the clock's line, known only later, goes in at kClockPlace, between the
    // font and the contest lines.
    lines_ = {folderLine(folderFacts(options.folder, folderText_)),
              probeLine(probeFacts),
              lockLine(lockFacts),
              screenLine(layer.screen),
              fontLine(layer.font),
              contestLine(contest),
              systemLine(systemFacts())};
}

CheckOutcome CheckRun::finish(const ClockFacts& clock) const
{
    CheckOutcome outcome;
    outcome.lines = lines_;
    outcome.lines.insert(outcome.lines.begin() + kClockPlace, clockLine(clock));
    outcome.verdict = verdictText(outcome.lines);
    outcome.fingerprint = fingerprint_;
    outcome.exitCode = exitCode(outcome.lines);
    // No report is attempted where the probe could not be written; the note gives the system's
    // reason.
    if (probeWriteError_) {
        outcome.reportNote =
            "Отчёт не сохранён: в эту папку нельзя писать: " + failureReason(*probeWriteError_) +
            ".";
        return outcome;
    }
    const ReportFacts facts{localDateTime(), who_.pc, who_.account, folderText_, fingerprint_};
    try {
        // The report line is written in Windows-1251 and ends in CR LF.
        appendRecord(options_, std::string(kReportFileName),
                     toWindows1251(reportLine(facts, outcome.lines)) + "\r\n");
        outcome.reportKept = true;
        outcome.reportNote = "Отчёт дописан в " + std::string(kReportFileName) + " в этой папке.";
    } catch (const IoError& error) {
        outcome.reportNote = "Отчёт не сохранён: не удалось записать " +
                             std::string(kReportFileName) +
                             " в эту папку: " + failureReason(error.code()) + ".";
    }
    return outcome;
}

SecondProcess ownSecondProcess()
{
    // Runs this same program file again with the given arguments, as the second process of the
    // lock test.
    return [](const std::vector<std::string>& arguments) {
        return runProgram(ownProgramFile(), arguments);
    };
}

std::string progressText(const std::vector<CheckLine>& lines)
{
    std::string text;
    for (const CheckLine& line : lines) {
        text += std::string(markSign(line.mark)) + " " + line.text + "\n";
    }
    return text;
}

std::string outcomeText(const CheckOutcome& outcome)
{
    std::string text = outcome.verdict + "\n";
    // The fingerprint line is left out when the contest program could not be read.
    if (!outcome.fingerprint.empty()) {
        text += "Отпечаток зельтира: " + outcome.fingerprint + "\n";
    }
    text += "\n" + progressText(outcome.lines) + "\n" + outcome.reportNote + "\n";
    return text;
}

} // namespace zeltir::check
