#include "CsvOutput.h"

#include <csv.h>

namespace zeltir::standings {
namespace {

std::string quoted(std::string_view field)
{
    std::string out(csv_write(nullptr, 0, field.data(), field.size()), '\0');
    csv_write(out.data(), out.size(), field.data(), field.size());
    return out;
}

template <typename Cells> void writeRecord(std::ostream& out, const Cells& cells)
{
    std::string line;
    for (const auto& cell : cells) {
        line += (line.empty() ? "" : ",") + quoted(cell);
    }
    out << line << "\r\n";
}

} // namespace

void writeCsv(std::ostream& out, const std::vector<TableRow>& rows)
{
    out << "\xef\xbb\xbf";
    writeRecord(out, kColumnTitles);
    for (const TableRow& row : rows) {
        writeRecord(out, row);
    }
}

} // namespace zeltir::standings
