#include "HtmlOutput.h"

namespace zeltir::standings {
namespace {

constexpr std::string_view kStyle = R"(body { font-family: sans-serif; margin: 2em; }
h1 { font-size: 1.5em; }
table { border-collapse: collapse; }
th, td { border: 1px solid #777; padding: 0.25em 0.6em; text-align: left; vertical-align: top;
         white-space: pre; }
td:nth-child(2), td:nth-child(8) { white-space: pre-wrap; }
th { background: #e8e8e8; }
td.place { text-align: right; }
tbody tr:nth-child(even) { background: #f4f4f4; }
tr { break-inside: avoid; }
@page { size: A4 landscape; margin: 1.5cm; }
@media print { body { margin: 0; } }
)";

std::string escaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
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
            out += c;
        }
    }
    return out;
}

} // namespace

void writeHtml(std::ostream& out, std::string_view heading, const TableRows& rows)
{
    const std::size_t columns = rows.anyNote() ? kColumnCount : kNote;
    out << "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>"
        << escaped(heading) << "</title>\n<style>\n"
        << kStyle << "</style>\n</head>\n<body>\n<h1>" << escaped(heading)
        << "</h1>\n<table>\n<thead>\n<tr>";
    for (std::size_t column = 0; column < columns; ++column) {
        out << "<th>" << escaped(kColumnTitles[column]) << "</th>";
    }
    out << "</tr>\n</thead>\n<tbody>\n";
    TableRow row;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows.fill(index, row);
        out << "<tr>";
        for (std::size_t column = 0; column < columns; ++column) {
            out << (column == kPlace ? "<td class=\"place\">" : "<td>") << escaped(row[column])
                << "</td>";
        }
        out << "</tr>\n";
    }
    out << "</tbody>\n</table>\n</body>\n</html>\n";
}

} // namespace zeltir::standings
