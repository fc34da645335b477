#include "HtmlOutput.h"

#include "Encoding.h"
#include "ReachChart.h"

#include <algorithm>
#include <array>

namespace zeltir::standings {
namespace {

// The first sheet is upright, to hold the chart above up to four columns of fifty schools; the
// table's sheets lie on their side, for its width.
constexpr std::string_view kStyle = R"(body { font-family: sans-serif; margin: 2em; }
h1 { font-size: 1.5em; }
h2 { font-size: 1.1em; margin: 1em 0 0.4em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #777; padding: 0.25em 0.6em; text-align: left; vertical-align: top;
         white-space: pre; }
table.standings { width: 100%; table-layout: fixed; }
table.standings td { white-space: pre-wrap; overflow-wrap: anywhere; }
div.block { content-visibility: auto; contain-intrinsic-size: auto 3000px; }
th { background: #e8e8e8; }
td.place, td.number { text-align: right; }
table.standings tbody tr:nth-child(even) { background: #f4f4f4; }
tr { break-inside: avoid; }
svg.reach { display: block; width: 100%; max-width: 60em; height: auto; }
p.note { margin: 0.3em 0; font-size: 0.85em; }
div.schools { display: flex; flex-wrap: wrap; gap: 0.8em; align-items: flex-start; }
table.schools th, table.schools td { padding: 0.1em 0.4em; }
table.schools th { white-space: normal; vertical-align: bottom; }
footer { margin-top: 2em; font-size: 0.75em; color: #333; }
@page { size: A4 portrait; margin: 0.5cm; }
@page table { size: A4 landscape; margin: 1.5cm; }
section.table, footer { page: table; }
@media print {
  body { margin: 0; font-size: 9pt; }
  section.glance { break-after: page; }
  svg.reach { max-width: none; }
  table.schools { font-size: 6pt; }
  table.schools th, table.schools td { padding: 0 0.2em; }
  div.schools { gap: 0.3em; }
  th { background: none; }
  table.standings tbody tr:nth-child(even) { background: none; }
}
)";

// Schools per column of the summary: four columns of fifty fit the first sheet under the chart.
constexpr std::size_t kSchoolsPerColumn = 50;

// Rows per block of the full table.
constexpr std::size_t kRowsPerBlock = 100;

// Markup characters as entities; a control character as "?", as on the terminal, but tab and
// carriage return, which HTML takes for white space.
std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        switch (text[at]) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            const std::size_t control =
                text[at] == '\t' || text[at] == '\r' ? 0 : controlCharacterLength(text.substr(at));
            if (control > 0) {
                out += '?';
                at += control - 1;
            } else {
                out += text[at];
            }
        }
    }
    return out;
}

std::string reachText(int reach)
{
    if (reach == 0) {
        return "не начат";
    }
    return reach == Overview::kFinishedReach ? "финиш" : std::to_string(reach);
}

void writeSchools(std::ostream& out, const std::vector<SchoolSummary>& schools)
{
    out << "<div class=\"schools\">\n";
    for (std::size_t first = 0; first < schools.size(); first += kSchoolsPerColumn) {
        out << "<table class=\"schools\">\n<thead>\n<tr><th>Школа</th><th>Участий</th>"
               "<th>Финиш</th><th>Лучшее<br>время</th><th>Медиана<br>этапа</th></tr>\n</thead>\n"
               "<tbody>\n";
        const std::size_t end = std::min(schools.size(), first + kSchoolsPerColumn);
        for (std::size_t at = first; at < end; ++at) {
            const SchoolSummary& school = schools[at];
            out << "<tr class=\"school\"><td>" << escaped(school.school)
                << "</td><td class=\"number\">" << school.runs << "</td><td class=\"number\">"
                << school.finished << "</td><td>"
                << (school.bestTime.empty() ? "—" : escaped(school.bestTime)) << "</td><td>"
                << reachText(school.medianReach) << "</td></tr>\n";
        }
        out << "</tbody>\n</table>\n";
    }
    out << "</div>\n";
}

void writeGlance(std::ostream& out, const Overview& overview)
{
    out << "<section class=\"glance\">\n<h2>Докуда дошли</h2>\n";
    writeReachChart(out, overview);
    out << "<p class=\"note\">Высота столбца: сколько участий дошло до этапа. Внизу столбца: "
           "сколько на нём закончилось, выходом (чёрным) и по времени (штриховкой). Не начато "
           "участий: "
        << overview.neverStarted << ".</p>\n<h2>Школы</h2>\n";
    writeSchools(out, overview.schools);
    out << "</section>\n";
}

// The full table in blocks of rows, each a table of its own with the same fixed column widths,
// so that a browser lays out only the blocks in view: one table of thousands of rows takes it
// seconds to open.
void writeTable(std::ostream& out, const TableRows& rows)
{
    const bool notes = rows.anyNote();
    const std::size_t columns = notes ? kColumnCount : kNote;
    // Shares of the width, in per cent, with and without the note column.
    constexpr std::array<int, kColumnCount> kWithNotes = {5, 24, 6, 9, 14, 8, 12, 22};
    constexpr std::array<int, kColumnCount> kWithoutNotes = {6, 32, 7, 11, 17, 10, 17, 0};
    std::string head = "<table class=\"standings\">\n<colgroup>";
    for (std::size_t column = 0; column < columns; ++column) {
        head +=
            "<col style=\"width: " + std::to_string((notes ? kWithNotes : kWithoutNotes)[column]) +
            "%\">";
    }
    head += "</colgroup>\n<thead>\n<tr>";
    for (std::size_t column = 0; column < columns; ++column) {
        head += "<th>" + escaped(kColumnTitles[column]) + "</th>";
    }
    head += "</tr>\n</thead>\n<tbody>\n";
    constexpr std::string_view kFoot = "</tbody>\n</table>\n</div>\n";

    out << "<section class=\"table\">\n<h2>Все участия</h2>\n";
    RowCells row;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        if (index % kRowsPerBlock == 0) {
            out << (index == 0 ? "" : kFoot) << "<div class=\"block\">\n" << head;
        }
        rows.fill(index, row);
        out << "<tr>";
        for (std::size_t column = 0; column < columns; ++column) {
            out << (column == kPlace ? "<td class=\"place\">" : "<td>") << escaped(row[column])
                << "</td>";
        }
        out << "</tr>\n";
    }
    if (rows.size() == 0) {
        out << "<div class=\"block\">\n" << head;
    }
    out << kFoot << "</section>\n";
}

void writeFoot(std::ostream& out, const PageFacts& facts)
{
    out << "<footer>" << escaped(facts.contest) << ". Страница составлена " << escaped(facts.madeAt)
        << " из файлов: ";
    for (std::size_t at = 0; at < facts.files.size(); ++at) {
        // A path that is not UTF-8 is read as Windows-1251, as the school in a file name is.
        const std::string& file = facts.files[at];
        out << (at == 0 ? "" : ", ")
            << escaped(isWellFormedUtf8(file) ? file : fromWindows1251(file).utf8);
    }
    out << ".</footer>\n";
}

} // namespace

void writeHtml(std::ostream& out, const PageFacts& facts, const Overview& overview,
               const TableRows& rows)
{
    out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        << escaped(facts.heading) << "</title>\n<style>\n"
        << kStyle << "</style>\n</head>\n<body>\n<h1>" << escaped(facts.heading) << "</h1>\n";
    writeGlance(out, overview);
    writeTable(out, rows);
    writeFoot(out, facts);
    out << "</body>\n</html>\n";
}

} // namespace zeltir::standings
