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

// A row's texts, as a table of one's own holds them.
using TableRow = std::array<std::string, kColumnCount>;

// A row's cells as TableRows::fill gives them: views of texts kept elsewhere, or of numbers and
// notes the cells hold themselves, good until the cells are filled again. Filling a row copies
// no names.
class RowCells
{
  public:
    std::string_view operator[](std::size_t column) const { return cells_[column]; }
    const std::array<std::string_view, kColumnCount>& all() const { return cells_; }

    // `text` must last until the next fill.
    void set(std::size_t column, std::string_view text) { setText(column, text, false); }
    // The same for a text known to hold no '"', which the CSV then copies without looking.
    void setQuoteFree(std::size_t column, std::string_view text) { setText(column, text, true); }
    bool quoteFree(std::size_t column) const { return quoteFree_[column]; }
    void setNumber(std::size_t column, int number);
    // A text made for the row, held by the cells.
    std::string& ownText(std::size_t column);

  private:
    void setText(std::size_t column, std::string_view text, bool quoteFree)
    {
        cells_[column] = text;
        quoteFree_[column] = quoteFree;
    }

    std::array<std::string_view, kColumnCount> cells_{};
    std::array<bool, kColumnCount> quoteFree_{};
    std::array<std::array<char, 12>, kColumnCount> digits_{};
    std::array<std::string, kColumnCount> own_{};
};

// The rows of a table, made one at a time when asked for, so that a city's standings are never
// held as text all at once.
class TableRows
{
  public:
    virtual ~TableRows() = default;
    virtual std::size_t size() const = 0;
    // Sets `cells` to the cells of row `index`.
    virtual void fill(std::size_t index, RowCells& cells) const = 0;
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
    void fill(std::size_t index, RowCells& cells) const override;
    bool anyNote() const override;

  private:
    const RunList& runs_;
    const std::vector<RankedRun>& ranked_;
};

} // namespace zeltir::standings
