#include "CsvOutput.h"

#include <csv.h>

namespace zeltir::standings {
namespace {

void appendQuoted(std::string& line, std::string_view field)
{
    // Room for the worst case, every character a quote to double, so one pass does.
    const std::size_t at = line.size();
    line.resize(at + 2 * field.size() + 2);
    line.resize(at + csv_write(line.data() + at, line.size() - at, field.data(), field.size()));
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
