#pragma once

#include "Ranking.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zeltir::standings {

// The columns every output shows, in order.
enum Column
{
    kPlace,
    kNames,
    kClass,
    kSchool,
    kStage,
    kTime,
    kStatus,
    kNote,
    kColumnCount
};

inline constexpr std::array<std::string_view, kColumnCount> kColumnTitles = {
    "Место", "Имена", "Класс", "Школа", "Этап", "Время", "Статус", "Примечание"};

using TableRow = std::array<std::string, kColumnCount>;

// The rows of a table, made one at a time when asked for, so that a city's standings are never
// held as text all at once.
class TableRows
{
  public:
    virtual ~TableRows() = default;
    virtual std::size_t size() const = 0;
    // Sets `row` to the cells of row `index`, reusing its strings.
    virtual void fill(std::size_t index, TableRow& row) const = 0;
    // True when some row has a note, so the note column is worth showing.
    virtual bool anyNote() const = 0;
};

// The ranked runs as the texts of their cells. The stage of a finished run is the program's
// own finished label; the status is shown without the leading spaces the file gives it.
class RankedRows : public TableRows
{
  public:
    RankedRows(const RunList& runs, const std::vector<RankedRun>& ranked);

    std::size_t size() const override { return ranked_.size(); }
    void fill(std::size_t index, TableRow& row) const override;
    bool anyNote() const override;

  private:
    const RunList& runs_;
    const std::vector<RankedRun>& ranked_;
};

} // namespace zeltir::standings
