/*
 * Writes the table as plain text in two passes over the rows. The first fills each row to find
 * every column's widest cell in characters. The second writes the titles, a dashed rule and the
 * rows, filling each row again.
 */
#include "TextOutput.h"

#include "Encoding.h"

#include <algorithm>

namespace zeltir::standings {
namespace {

std::string printable(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const std::size_t control = controlCharacterLength(text.substr(at)); control > 0) {
            shown += '?';
            // One '?' stands for the whole control character, however many bytes it takes; the
            // loop's own step adds the last byte.
            at += control - 1;
        } else {
            shown += text[at];
        }
    }
    return shown;
}

using Cells = std::array<std::string_view, kColumnCount>;

void writeRow(std::ostream& out, const Cells& row, const std::vector<std::size_t>& widths)
{
    std::string line;
    for (std::size_t column = 0; column < widths.size(); ++column) {
        const std::string cell = printable(row[column]);
        const std::string padding(widths[column] - characterCount(cell), ' ');
        if (column > 0) {
            line += "  ";
        }
        line += column == kPlace ? padding + cell : cell + padding;
    }
    // Trailing padding is dropped; a line of only spaces has no last non-space, so npos plus one
    // gives 0 and erases it all.
    line.erase(line.find_last_not_of(' ') + 1);
    out << line << '\n';
}

} // namespace

void writeText(std::ostream& out, const TableRows& rows)
{
    // Without notes, the last column, kNote, is left out.
    const std::size_t columns = rows.anyNote() ? kColumnCount : kNote;
    std::vector<std::size_t> widths(columns);
    for (std::size_t column = 0; column < columns; ++column) {
        widths[column] = characterCount(kColumnTitles[column]);
    }
    // One RowCells serves every row; its views last only until the next fill, so each row is
    // written before the next is filled.
    RowCells row;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows.fill(index, row);
        for (std::size_t column = 0; column < columns; ++column) {
            widths[column] = std::max(widths[column], characterCount(printable(row[column])));
        }
    }

    writeRow(out, kColumnTitles, widths);
    // The dashes are kept here because rules holds only views of them.
    std::array<std::string, kColumnCount> ruleTexts;
    Cells rules;
    for (std::size_t column = 0; column < columns; ++column) {
        ruleTexts[column] = std::string(widths[column], '-');
        rules[column] = ruleTexts[column];
    }
    writeRow(out, rules, widths);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        rows.fill(index, row);
        writeRow(out, row.all(), widths);
    }
}

} // namespace zeltir::standings
