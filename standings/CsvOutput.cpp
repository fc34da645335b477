#include "CsvOutput.h"

#include <algorithm>
#include <cstring>

namespace zeltir::standings {
namespace {

// Records are gathered into blocks of about this size, each written with one call.
constexpr std::size_t kBlockSize = std::size_t{1} << 16;

// The first characters that make a spreadsheet read a cell as a formula, or trim its way to
// one. Names, class and school are whatever a participant typed.
bool startsFormula(std::string_view field)
{
    if (field.empty()) {
        return false;
    }
    switch (field.front()) {
    case '=':
    case '+':
    case '-':
    case '@':
    case '\t':
    case '\r':
        return true;
    default:
        return false;
    }
}

// Every field is quoted and its quotes doubled, so no text a name can hold breaks a record; a
// field that a spreadsheet would evaluate starts with an apostrophe, which keeps it text.
char* writeQuoted(char* out, std::string_view field)
{
    *out++ = '"';
    if (startsFormula(field)) {
        *out++ = '\'';
    }
    for (const char* quote; (quote = static_cast<const char*>(
                                 std::memchr(field.data(), '"', field.size()))) != nullptr;) {
        const std::size_t through = static_cast<std::size_t>(quote - field.data()) + 1;
        out = std::copy_n(field.data(), through, out);
        *out++ = '"';
        field.remove_prefix(through);
    }
    out = std::copy_n(field.data(), field.size(), out);
    *out++ = '"';
    return out;
}

void appendRecord(std::string& block, const std::array<std::string_view, kColumnCount>& cells)
{
    std::size_t most = 2;
    for (const std::string_view cell : cells) {
        most += 2 * cell.size() + 4;
    }
    const std::size_t start = block.size();
    block.resize(start + most);
    char* out = block.data() + start;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        if (column > 0) {
            *out++ = ',';
        }
        out = writeQuoted(out, cells[column]);
    }
    *out++ = '\r';
    *out++ = '\n';
    block.resize(static_cast<std::size_t>(out - block.data()));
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
    RowCells row;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows.fill(index, row);
        appendRecord(block, row.all());
        if (block.size() >= kBlockSize) {
            flush(out, block);
        }
    }
    flush(out, block);
}

} // namespace zeltir::standings
