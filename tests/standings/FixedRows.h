#pragma once

#include "StandingsTable.h"

#include <algorithm>
#include <vector>

namespace zeltir::standings {

// Rows given in full, for feeding the outputs a table of a test's own.
class FixedRows : public TableRows
{
  public:
    FixedRows(std::vector<TableRow> rows) : rows_(std::move(rows)) {}

    std::size_t size() const override { return rows_.size(); }
    void fill(std::size_t index, RowCells& cells) const override
    {
        for (std::size_t column = 0; column < kColumnCount; ++column) {
            cells.set(column, rows_[index][column]);
        }
    }
    bool anyNote() const override
    {
        return std::any_of(rows_.begin(), rows_.end(),
                           [](const TableRow& row) { return !row[kNote].empty(); });
    }

  private:
    std::vector<TableRow> rows_;
};

} // namespace zeltir::standings
