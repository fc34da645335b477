#include "CsvOutput.h"

#include <cstring>

namespace zeltir::standings {
namespace {

// The first characters that make a spreadsheet read a cell as a formula, or trim its way to
// one. Names, class and school are whatever a participant typed.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// Records are gathered into blocks of about this size, each written with one call.
constexpr std::size_t kBlockSize = std::size_t{1} << 16;

// Every field is quoted and its quotes doubled, so no text a name can hold breaks a record; a
// field that a spreadsheet would evaluate starts with an apostrophe, which keeps it text.
void appendQuoted(std::string& block, std::string_view field)
{
    block += '"';
    if (!field.empty() && kFormulaStarts.find(field.front()) != std::string_view::npos) {
        block += '\'';
    }
    for (const char* quote; (quote = static_cast<const char*>(
                                 std::memchr(field.data(), '"', field.size()))) != nullptr;) {
        const std::size_t through = static_cast<std::size_t>(quote - field.data()) + 1;
        block.append(field.data(), through) += '"';
        field.remove_prefix(through);
    }
    block.append(field) += '"';
}

template <typename Cells> void appendRecord(std::string& block, const Cells& cells)
{
    const char* separator = "";
    for (const auto& cell : cells) {
        block += separator;
        appendQuoted(block, cell);
        separator = ",";
    }
    block += "\r\n";
}

void flush(std::ostream& out, std::string& block)
{
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
    block.clear();
}

} // namespace

void writeCsv(std::ostream& out, const TableRows& rows)
{
    std::string block = "\xef\xbb\xbf";
    block.reserve(2 * kBlockSize);
    appendRecord(block, kColumnTitles);
    TableRow row;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows.fill(index, row);
        appendRecord(block, row);
        if (block.size() >= kBlockSize) {
            flush(out, block);
        }
    }
    flush(out, block);
}

} // namespace zeltir::standings
