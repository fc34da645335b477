/*
 * Checks reading, ranking and the three standings outputs against one fuzz input. The input is
 * split into up to eight result files, each written under its own numbered subfolder, and the
 * reader is given some as file paths and some as folders. lineViolation accounts for every input
 * line as a run, a problem or a noted repeat. rankingViolation checks order and places, and the
 * CSV, text and HTML checks compare each output with cells rebuilt here from the runs. Each check
 * runs only when the one before it found nothing, and the subfolders are removed afterwards.
 */
#include "StandingsInputCheck.h"

#include "CsvOutput.h"
#include "CsvRecords.h"
#include "Encoding.h"
#include "HtmlOutput.h"
#include "HtmlStructure.h"
#include "Overview.h"
#include "PathText.h"
#include "Ranking.h"
#include "ResultInputs.h"
#include "StandingsTable.h"
#include "TextOutput.h"
#include "Windows1251.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <tuple>
#include <vector>

namespace zeltir::testing {
namespace {

namespace fs = std::filesystem;
using namespace zeltir::standings;

// Once eight files are taken, anything after the eighth break is dropped.
constexpr std::size_t kMostFiles = 8;
// A school prefix is taken only when a NUL falls within the first 64 bytes. For example,
// "abc\0data" gives the school "abc" and the bytes "data". Without a NUL the school stays empty
// and the whole part is the file.
constexpr std::size_t kLongestSchool = 64;

// The line's pieces and the texts the outputs show, spelled here as this check's oracle, so that
// it never reads the definitions it checks.
constexpr std::string_view kSeparator = "  ";
constexpr std::string_view kStagePiece = "  Этап №";
constexpr std::string_view kTimePiece = "  Время: ";
constexpr std::string_view kNotStartedTail = " - Зельтир не начат";
constexpr std::string_view kFinishedLabel = "Зельтир завершен";
constexpr std::string_view kEarlyStatus = "досрочно";
constexpr std::string_view kTimedOutStatus = "   Время истекло!";
constexpr std::string_view kRepeatNote = "строка повторена в файле: строки ";
constexpr std::string_view kAmbiguousNote = "граница имён и класса неоднозначна";
// A CSV cell whose text starts with any of these bytes must carry a leading apostrophe.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// One input file: its school, its raw content, the path text the reader reports and its split
// lines.
struct InputFile
{
    std::string school; // as the file name holds it
    std::string bytes;
    // Problems and runs name their file by this exact text, so it is the key for matching them to
    // files.
    std::string path; // as the tool names it
    // These are views into bytes of the same InputFile, so bytes must not change after they are
    // split, and the vector of files must not grow.
    std::vector<std::string_view> lines;
};

std::vector<InputFile> splitFiles(std::string_view input)
{
    std::vector<InputFile> files;
    while (files.size() < kMostFiles) {
        const std::size_t end = input.find(kFileBreak);
        std::string_view part = input.substr(0, end);
        InputFile& file = files.emplace_back();
        if (const std::size_t nul = part.find('\0'); nul <= kLongestSchool) {
            file.school = part.substr(0, nul);
            // The one byte besides NUL that a POSIX name cannot hold.
            std::replace(file.school.begin(), file.school.end(), '/', '_');
            // This drops the school and its NUL, leaving only the file content.
            part.remove_prefix(nul + 1);
        }
        file.bytes = part;
        // A part with no break after it is the last file.
        if (end == std::string_view::npos) {
            break;
        }
        input.remove_prefix(end + kFileBreak.size());
    }
    return files;
}

// Lines end in LF, with or without CR before it; a UTF-8 byte-order mark before the first is
// no part of it.
std::vector<std::string_view> linesOf(std::string_view bytes)
{
    // Only a mark at the very start is stripped.
    if (bytes.starts_with("\xef\xbb\xbf")) {
        bytes.remove_prefix(3);
    }
    std::vector<std::string_view> lines;
    // A last line without LF still counts, and a final LF adds no empty line. For example,
    // "a\r\nb" gives "a" and "b", while "a\n\n" gives "a" and "".
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        // Only one CR before the LF is removed.
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        lines.push_back(line);
    }
    return lines;
}

// The text of a line, decoded by the core's converter; nothing when a byte has no character.
std::optional<std::string> decoded(std::string_view raw)
{
    // Text with non-ASCII bytes that forms valid UTF-8 is taken as it is; anything else goes
    // through the Windows-1251 converter.
    if (!isAscii(raw) && isWellFormedUtf8(raw)) {
        return std::string(raw);
    }
    // 0x98 has no character in Windows-1251, so such a line must not become a run.
    if (raw.find('\x98') != std::string_view::npos) {
        return std::nullopt;
    }
    return zeltir::fromWindows1251(raw);
}

std::string schoolNameForm(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\\' || c == '/' || c == ':'; }, '_');
    return text;
}

// For example, {2, 5} gives "2, 5", the form the repeat note uses.
std::string joined(const std::vector<int>& numbers)
{
    std::string text;
    for (const int number : numbers) {
        text += (text.empty() ? "" : ", ") + std::to_string(number);
    }
    return text;
}

// Seconds of an HH:MM:SS clock, or nothing when the text is not one.
std::optional<int> clockSeconds(std::string_view time)
{
    // Exactly eight characters are needed. Hours may go up to 99, but minutes and seconds must be
    // 59 or less. For example, "01:02:03" gives 3723.
    if (time.size() != 8 || time[2] != ':' || time[5] != ':') {
        return std::nullopt;
    }
    std::array<int, 3> fields{};
    for (std::size_t field = 0; field < 3; ++field) {
        const char tens = time[field * 3];
        const char ones = time[field * 3 + 1];
        if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
            return std::nullopt;
        }
        fields[field] = (tens - '0') * 10 + (ones - '0');
    }
    if (fields[1] > 59 || fields[2] > 59) {
        return std::nullopt;
    }
    return fields[0] * 3600 + fields[1] * 60 + fields[2];
}

// Gives the finished label, the stage number, or "" for a run that never started.
std::string stageText(const RunList& runs, std::size_t run)
{
    switch (runs.reach(run)) {
    case Reach::Finished:
        return std::string(kFinishedLabel);
    case Reach::Stage:
        return std::to_string(runs.stage(run));
    case Reach::NeverStarted:
        break;
    }
    return "";
}

// The line a run stands for, built again from what was read of it.
std::string lineOfRun(const RunList& runs, std::size_t run, std::string& violation)
{
    // The names, class and school, parted by two spaces each.
    std::string line = std::string(runs.names(run)) + std::string(kSeparator) +
                       std::string(runs.schoolClass(run)) + std::string(kSeparator) +
                       std::string(runs.school(run));
    const Reach reach = runs.reach(run);
    const Ending ending = runs.ending(run);
    // A run that was not started carries only the tail, and it must not have reached any stage.
    if (ending == Ending::NotStarted) {
        if (reach != Reach::NeverStarted) {
            violation = "a run not started has a stage";
        }
        return line + std::string(kNotStartedTail);
    }
    // A stage number must lie between 1 and 20.
    if (reach == Reach::Stage && (runs.stage(run) < 1 || runs.stage(run) > 20)) {
        violation = "a stage outside 1 to 20";
    }
    const std::string_view time = runs.time(run);
    // A run with no stage must have no time and must have timed out. Otherwise the time must parse
    // as a clock, and its seconds must equal timeSeconds; a time that does not parse never
    // matches.
    if (reach == Reach::NeverStarted) {
        if (!time.empty() || ending != Ending::TimedOut) {
            violation = "a run without a stage has a time or left early";
        }
    } else if (clockSeconds(time) != runs.timeSeconds(run)) {
        violation = "the time is not a clock, or its seconds are not its own";
    }
    // For example, stage 3 gives "…  Этап №3  Время: 00:10:00 досрочно".
    return line + std::string(kStagePiece) + stageText(runs, run) + std::string(kTimePiece) +
           std::string(time) + " " +
           std::string(ending == Ending::Early ? kEarlyStatus : kTimedOutStatus);
}

// Checks one run against its raw line. The rebuilt line is compared first, then lineOfRun's own
// findings, then the school against the file name, then the split of names and class, then the
// ambiguity note.
std::string runViolation(const RunList& runs, std::size_t run, std::string_view raw,
                         const std::string& fileSchool)
{
    const std::optional<std::string> text = decoded(raw);
    if (!text) {
        return "a line with a byte outside the code page became a run";
    }
    std::string violation;
    // A line that does not match is reported before any field finding that lineOfRun set.
    if (lineOfRun(runs, run, violation) != *text) {
        return "the run is not its line";
    }
    if (!violation.empty()) {
        return violation;
    }
    if (schoolNameForm(std::string(runs.school(run))) != fileSchool) {
        return "the school is not the file name's";
    }
    const std::string_view schoolClass = runs.schoolClass(run);
    // A class that holds two spaces, or starts with one, shows that names and class were not split
    // at the last two spaces.
    if (schoolClass.find(kSeparator) != std::string_view::npos || schoolClass.starts_with(' ')) {
        return "names and class are not parted at the last two spaces";
    }
    // The border is ambiguous when the names, with one space added, contain two spaces: that is,
    // the names hold a double space or end in a space. For example, "Ann " becomes "Ann  ". The
    // note must be there exactly when this holds.
    const bool ambiguous =
        (std::string(runs.names(run)) + " ").find(kSeparator) != std::string::npos;
    const auto& notes = runs.notes(run);
    if (ambiguous != (std::find(notes.begin(), notes.end(), kAmbiguousNote) != notes.end())) {
        return "the note on the names' border is wrong";
    }
    return "";
}

// Every line of every file is one run, or one problem, or a repeat of a line kept as a run whose
// note names every line it stood on.
std::string lineViolation(const std::vector<InputFile>& files, const ReadResult& read)
{
    // Maps each file's reported path text to its index.
    std::map<std::string, std::size_t> fileOf;
    for (std::size_t at = 0; at < files.size(); ++at) {
        fileOf[files[at].path] = at;
    }
    // Both tables have one slot per line plus slot 0 and use line numbers from 1. errors counts
    // error problems per line. runAt holds the run index on each line, or -1 when there is none.
    std::vector<std::vector<int>> errors(files.size());
    std::vector<std::vector<long>> runAt(files.size());
    for (std::size_t at = 0; at < files.size(); ++at) {
        errors[at].assign(files[at].lines.size() + 1, 0);
        runAt[at].assign(files[at].lines.size() + 1, -1);
    }
    for (const Problem& problem : read.problems) {
        const auto file = fileOf.find(problem.file);
        if (file == fileOf.end()) {
            return "a problem names no input file: " + describe(problem);
        }
        if (problem.lineNumber < 0 ||
            static_cast<std::size_t>(problem.lineNumber) > files[file->second].lines.size()) {
            return "a problem names no line: " + describe(problem);
        }
        // Each file here is a plain file written by this check, so no error may refuse a whole
        // file, and a warning may only concern a whole file.
        if (problem.kind == Problem::Kind::Error) {
            if (problem.lineNumber == 0) {
                return "a plain file was refused: " + describe(problem);
            }
            ++errors[file->second][static_cast<std::size_t>(problem.lineNumber)];
        } else if (problem.lineNumber != 0) {
            return "a warning about one line: " + describe(problem);
        }
    }
    // Every run must point at a real line, and no line may carry two runs.
    for (std::size_t run = 0; run < read.runs.size(); ++run) {
        const auto file = fileOf.find(read.runs.file(run));
        const int line = read.runs.lineNumber(run);
        if (file == fileOf.end() || line < 1 ||
            static_cast<std::size_t>(line) > files[file->second].lines.size()) {
            return "a run of no input line";
        }
        long& kept = runAt[file->second][static_cast<std::size_t>(line)];
        if (kept >= 0) {
            return "two runs of one line";
        }
        kept = static_cast<long>(run);
    }

    for (std::size_t at = 0; at < files.size(); ++at) {
        const InputFile& file = files[at];
        const std::string fileSchool =
            isWellFormedUtf8(file.school) ? file.school : zeltir::fromWindows1251(file.school);
        // Groups identical raw lines with their line numbers in rising order, so front() is the
        // first occurrence.
        std::map<std::string_view, std::vector<int>> linesOfText;
        for (std::size_t line = 1; line <= file.lines.size(); ++line) {
            linesOfText[file.lines[line - 1]].push_back(static_cast<int>(line));
        }
        for (std::size_t line = 1; line <= file.lines.size(); ++line) {
            const std::string_view raw = file.lines[line - 1];
            const std::vector<int>& same = linesOfText[raw];
            const long run = runAt[at][line];
            const int reports = (run >= 0 ? 1 : 0) + errors[at][line];
            const std::string where = file.path + ":" + std::to_string(line) + ": ";
            if (reports > 1) {
                return where + "a line is more than one run or problem";
            }
            // A line with no report passes only when it repeats an earlier line whose first
            // occurrence became a run.
            if (reports == 0) {
                const int first = same.front();
                if (first == static_cast<int>(line) || runAt[at][first] < 0) {
                    return where + "a line is neither a run nor a problem";
                }
                continue;
            }
            // A line that is only an error needs no further checks.
            if (run < 0) {
                continue;
            }
            // Among identical lines, only the first may become a run.
            if (same.front() != static_cast<int>(line)) {
                return where + "a repeated line became a run of its own";
            }
            const auto& notes = read.runs.notes(static_cast<std::size_t>(run));
            const std::string repeatNote = std::string(kRepeatNote) + joined(same);
            const bool noted = std::find(notes.begin(), notes.end(), repeatNote) != notes.end();
            if (noted != (same.size() > 1)) {
                return where + "the note on repeats is not " + repeatNote;
            }
            if (std::string violation =
                    runViolation(read.runs, static_cast<std::size_t>(run), raw, fileSchool);
                !violation.empty()) {
                return where + violation;
            }
        }
    }
    return "";
}

// Keys sort in rising order. Finished runs come first, then runs at a stage, then runs that never
// started. A higher stage comes first through negation, then the lower time. A run that never
// started uses time 0, so all such runs tie.
std::tuple<int, int, int> rankKey(const RunList& runs, std::size_t run)
{
    const Reach reach = runs.reach(run);
    const int group = reach == Reach::Finished ? 0 : reach == Reach::Stage ? 1 : 2;
    return {group, -runs.stage(run), reach == Reach::NeverStarted ? 0 : runs.timeSeconds(run)};
}

// Every run once, in key order, equal runs in input order sharing the place of the first.
std::string rankingViolation(const RunList& runs, const std::vector<RankedRun>& ranked)
{
    // Every run must appear once in the ranking.
    if (ranked.size() != runs.size()) {
        return "not every run is ranked";
    }
    for (std::size_t at = 1; at < ranked.size(); ++at) {
        const auto before = rankKey(runs, ranked[at - 1].run);
        const auto key = rankKey(runs, ranked[at].run);
        const bool tied = before == key;
        // Runs with equal keys must keep their input order, that is, rising run index.
        if (before > key || (tied && ranked[at - 1].run >= ranked[at].run)) {
            return "runs out of order";
        }
        // A tie shares the place of the run before it; otherwise the place is the position plus
        // one. Keys A = B < C therefore give places 1, 1, 3.
        if (ranked[at].place != (tied ? ranked[at - 1].place : static_cast<int>(at) + 1)) {
            return "a wrong place";
        }
    }
    return !ranked.empty() && ranked.front().place != 1 ? "the first place is not 1" : "";
}

// The cells each output must show for ranked run `at`, from what was read.
std::vector<std::string> expectedCells(const RunList& runs, const RankedRun& ranked)
{
    // Gives eight cells: place, names, class, school, stage, time, status and notes joined by ";
    // ". substr(3) drops the three leading spaces of the timed-out status and the " - " of the
    // not-started tail. For example, the timed-out cell becomes "Время истекло!".
    const std::size_t run = ranked.run;
    std::string notes;
    for (const std::string& note : runs.notes(run)) {
        notes += (notes.empty() ? "" : "; ") + note;
    }
    const Ending ending = runs.ending(run);
    return {std::to_string(ranked.place),
            std::string(runs.names(run)),
            std::string(runs.schoolClass(run)),
            std::string(runs.school(run)),
            stageText(runs, run),
            std::string(runs.time(run)),
            ending == Ending::Early      ? std::string(kEarlyStatus)
            : ending == Ending::TimedOut ? std::string(kTimedOutStatus.substr(3))
                                         : std::string(kNotStartedTail.substr(3)),
            notes};
}

// The cell holds the text, or, when a spreadsheet would take the text for a formula, an
// apostrophe and then the text.
bool guardedCell(const std::string& cell, const std::string& text)
{
    // For example, the text "=1+2" must appear as "'=1+2". An empty text never counts as a
    // formula.
    const bool formula = !text.empty() && kFormulaStarts.find(text[0]) != std::string::npos;
    return cell == (formula ? "'" + text : text);
}

std::string csvViolation(const RunList& runs, const std::vector<RankedRun>& ranked,
                         const RankedRows& rows)
{
    std::ostringstream out;
    writeCsv(out, rows);
    const std::string csv = out.str();
    // The CSV must start with a UTF-8 byte-order mark, and it is parsed from after the mark.
    if (!csv.starts_with("\xef\xbb\xbf")) {
        return "the CSV has no byte-order mark";
    }
    const auto records = csvRecords(std::string_view(csv).substr(3));
    if (!records) {
        return "the CSV is not RFC 4180";
    }
    // The first record must equal the column titles, followed by one record per ranked run in
    // ranked order.
    if (records->size() != ranked.size() + 1 ||
        !std::equal(kColumnTitles.begin(), kColumnTitles.end(), records->front().begin(),
                    records->front().end())) {
        return "the CSV is not a title row and a record per run";
    }
    for (std::size_t at = 0; at < ranked.size(); ++at) {
        const std::vector<std::string> cells = expectedCells(runs, ranked[at]);
        const auto& record = (*records)[at + 1];
        // Each record must have as many cells as expected, and each must match under the
        // apostrophe rule.
        if (record.size() != cells.size() ||
            !std::equal(record.begin(), record.end(), cells.begin(), guardedCell)) {
            return "CSV record " + std::to_string(at + 1) + " is not its run";
        }
    }
    return "";
}

std::string textViolation(const std::vector<RankedRun>& ranked, const TableRows& rows)
{
    std::ostringstream out;
    writeText(out, rows);
    const std::string text = out.str();
    // For example, three runs need exactly five LFs, the last one ending the text.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) != ranked.size() + 2 ||
        !text.ends_with('\n')) {
        return "the table is not two title lines and a line per run";
    }
    // Only LF may appear among the control bytes; tab, CR, DEL and C1 characters all fail.
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const bool c1 =
            byte == 0xc2 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0xa0;
        if ((byte < 0x20 && text[at] != '\n') || byte == 0x7f || c1) {
            return "a control character reaches the terminal";
        }
    }
    return "";
}

// Shown on the page: the text as typed, but a control character as "?", as on the terminal.
std::string shownOnPage(const std::string& text)
{
    // A two-byte C1 character becomes one '?'. Tab and CR stay as they are, while LF and the other
    // control bytes become '?'.
    std::string shown;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto byte = static_cast<unsigned char>(text[at]);
        if (byte == 0xc2 && at + 1 < text.size() &&
            static_cast<unsigned char>(text[at + 1]) < 0xa0) {
            shown += '?';
            ++at;
        } else if ((byte < 0x20 && text[at] != '\t' && text[at] != '\r') || byte == 0x7f) {
            shown += '?';
        } else {
            shown += text[at];
        }
    }
    return shown;
}

std::string htmlViolation(const RunList& runs, const std::vector<RankedRun>& ranked,
                          const TableRows& rows)
{
    std::ostringstream out;
    // The title texts and date are fixed, so the page depends only on the runs.
    writeHtml(out, {"Итоги", "Зельтир", "01.01.2013 00:00", runs.files()}, overview(runs, ranked),
              rows);
    const std::string page = out.str();
    if (!isWellFormedUtf8(page)) {
        return "the page is not UTF-8";
    }
    if (std::string violation = pageStructureViolation(page); !violation.empty()) {
        return "the page: " + violation;
    }
    // The notes column appears only when some run has a note; otherwise the comparison stops
    // before column kNote.
    const std::size_t columns = rows.anyNote() ? kColumnCount : kNote;
    // The search starts at the table section, so earlier parts of the page cannot be mistaken for
    // rows. Each row opens with its place cell.
    std::size_t at = page.find("<section class=\"table\">");
    for (const RankedRun& item : ranked) {
        at = page.find("<tr><td class=\"place\">", at);
        if (at == std::string::npos) {
            return "the page's table has too few rows";
        }
        const std::vector<std::string> cells = expectedCells(runs, item);
        for (std::size_t column = 0; column < columns; ++column) {
            // A cell's text lies between the '>' that ends its "<td" tag and the next "</td>"; it
            // is compared after the entities are undone.
            const std::size_t start = page.find('>', page.find("<td", at)) + 1;
            const std::size_t end = page.find("</td>", start);
            if (unescaped(std::string_view(page).substr(start, end - start)) !=
                shownOnPage(cells[column])) {
                return "a cell of the page is not its run's";
            }
            // The next cell is searched for after the end of this one, which keeps cells in column
            // order.
            at = end;
        }
    }
    return "";
}

std::string checkStandings(std::vector<InputFile>& files, const std::vector<std::string>& inputs)
{
    // Lines are split before reading, because lineViolation counts and matches them.
    for (InputFile& file : files) {
        file.lines = linesOf(file.bytes);
    }
    // Each input is a path text: a file for even indices and a folder for odd ones.
    const ReadResult read = readInputs(inputs);
    if (std::string violation = lineViolation(files, read); !violation.empty()) {
        return violation;
    }
    const std::vector<RankedRun> ranked = rank(read.runs);
    if (std::string violation = rankingViolation(read.runs, ranked); !violation.empty()) {
        return violation;
    }
    // The rows are built once and shared by all three writers.
    const RankedRows rows(read.runs, ranked);
    // All three outputs are checked before the loop, and the first finding is returned in the
    // order CSV, text, HTML.
    for (const auto& violation :
         {csvViolation(read.runs, ranked, rows), textViolation(ranked, rows),
          htmlViolation(read.runs, ranked, rows)}) {
        if (!violation.empty()) {
            return violation;
        }
    }
    return "";
}

} // namespace

std::string standingsInputViolation(std::string_view input, const fs::path& folder)
{
    std::vector<InputFile> files = splitFiles(input);
    std::vector<std::string> inputs;
    for (std::size_t at = 0; at < files.size(); ++at) {
        // Each file in a folder of its own, so that two of one school stay two; every other one
        // reached through its folder.
        const fs::path own = folder / std::to_string(at);
        // Folders are named by the file's index.
        fs::create_directory(own);
        // The file is named res_loc_ plus the school plus .txt; an empty school gives
        // "res_loc_.txt".
        const fs::path file = own / pathOf("res_loc_" + files[at].school + ".txt");
        std::ofstream(file, std::ios::binary) << files[at].bytes;
        // The path is kept in the same text form the reader uses to name files, so lineViolation
        // can match them.
        files[at].path = textOf(file);
        // Even-indexed files are passed directly and odd ones through their folder, so both forms
        // of input are covered.
        inputs.push_back(at % 2 == 0 ? files[at].path : textOf(own));
    }
    const std::string violation = checkStandings(files, inputs);
    // The violation is worked out before the subfolders are removed, leaving the folder empty for
    // the next input.
    for (std::size_t at = 0; at < files.size(); ++at) {
        fs::remove_all(folder / std::to_string(at));
    }
    return violation;
}

} // namespace zeltir::testing
