#include "CsvOutput.h"

namespace zeltir::standings {
namespace {

// The first characters that make a spreadsheet read a cell as a formula, or trim its way to
// one. Names, class and school are whatever a participant typed.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// Every field is quoted and its quotes doubled, so no text a name can hold breaks a record; a
// field that a spreadsheet would evaluate starts with an apostrophe, which keeps it text.
void appendQuoted(std::string& line, std::string_view field)
{
    line += '"';
    if (!field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos) {
        line += '\'';
    }
    for (std::size_t quote; (quote = field.find('"')) != std::string_view::npos;) {
        line.append(field.substr(0, quote + 1)) += '"';
        field.remove_prefix(quote + 1);
    }
    line.append(field) += '"';
}

// Writes one record; `line` is only a buffer kept between records.
template <typename Cells> void writeRecord(std::ostream& out, const Cells& cells, std::string& line)
{
    line.clear();
    for (const auto& cell : cells) {
        if (!line.empty()) {
            line += ',';
        }
        appendQuoted(line, cell);
    }
    line += "\r\n";
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

} // namespace

void writeCsv(std::ostream& out, const TableRows& rows)
{
    out << "\xef\xbb\xbf";
    std::string line;
    writeRecord(out, kColumnTitles, line);
    TableRow row;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows.fill(index, row);
        writeRecord(out, row, line);
    }
}

} // namespace zeltir::standings
