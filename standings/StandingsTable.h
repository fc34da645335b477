#pragma once

#include "Ranking.h"
#include "ResultLine.h"
#include "StageTable.h"

#include <array>
#include <cstring>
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

// "00" to "99", for writing numbers two digits at a time.
inline constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (std::size_t number = 0; number < 100; ++number) {
        digits[2 * number] = static_cast<char>('0' + number / 10);
        digits[2 * number + 1] = static_cast<char>('0' + number % 10);
    }
    return digits;
}();

// `number` in decimal, written backwards from the end of `room` two digits at a time: places and
// stages are a few digits, for which this is cheaper than a general conversion.
inline std::string_view decimalText(int number, std::array<char, 12>& room)
{
    char* const end = room.data() + room.size();
    char* at = end;
    unsigned magnitude =
        number < 0 ? 0U - static_cast<unsigned>(number) : static_cast<unsigned>(number);
    for (; magnitude >= 100; magnitude /= 100) {
        at -= 2;
        std::memcpy(at, kTwoDigits.data() + 2 * (magnitude % 100), 2);
    }
    if (magnitude >= 10) {
        at -= 2;
        std::memcpy(at, kTwoDigits.data() + 2 * magnitude, 2);
    } else {
        *--at = static_cast<char>('0' + magnitude);
    }
    if (number < 0) {
        *--at = '-';
    }
    return {at, static_cast<std::size_t>(end - at)};
}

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
    void setNumber(std::size_t column, int number)
    {
        setQuoteFree(column, decimalText(number, digits_[column]));
    }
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
    void fill(std::size_t index, RowCells& cells) const override { fillCells(index, cells); }
    bool anyNote() const override;

    // Gives the cells of row `index` to `cells`, which has RowCells' setters, one column after
    // the other in order, so that an output can write each as it comes.
    template <typename Cells> void fillCells(std::size_t index, Cells& cells) const;

  private:
    // The notes of a run, as its cell shows them.
    void joinNotes(std::size_t run, std::string& text) const;

    // The shown status of each ending, worked out once rather than row by row.
    static const std::array<std::string_view, 3> kStatusTexts;
    // The labels of the stages, 1 to the last, as their cells show them, rather than written row
    // by row: views into the two-digit numbers, one for every stage the count has.
    static constexpr auto kStageLabels = [] {
        static_assert(kStageCount < 100, "kStageLabels in standings/StandingsTable.h: stages "
                                         "of more than two digits");
        std::array<std::string_view, kStageCount + 1> labels{};
        for (std::size_t stage = 1; stage < labels.size(); ++stage) {
            const char* digits = kTwoDigits.data() + 2 * stage;
            labels[stage] =
                stage < 10 ? std::string_view(digits + 1, 1) : std::string_view(digits, 2);
        }
        return labels;
    }();

    const RunList& runs_;
    const std::vector<RankedRun>& ranked_;
};

template <typename Cells> void RankedRows::fillCells(std::size_t index, Cells& cells) const
{
    constexpr std::size_t kTextsAhead = 8;
    constexpr std::size_t kRecordsAhead = 2 * kTextsAhead;
    if (index + kRecordsAhead < ranked_.size()) {
        runs_.prefetchRecord(ranked_[index + kRecordsAhead].run);
    }
    if (index + kTextsAhead < ranked_.size()) {
        runs_.prefetchText(ranked_[index + kTextsAhead].run);
    }
    const RankedRun& item = ranked_[index];
    const RunList::View run = runs_.view(item.run);
    cells.setNumber(kPlace, item.place);
    if (run.quoteFree) {
        cells.setQuoteFree(kNames, run.names);
        cells.setQuoteFree(kClass, run.schoolClass);
        cells.setQuoteFree(kSchool, run.school);
    } else {
        cells.set(kNames, run.names);
        cells.set(kClass, run.schoolClass);
        cells.set(kSchool, run.school);
    }
    switch (run.reach) {
    case Reach::Finished:
        cells.setQuoteFree(kStage, kFinishedLabel);
        break;
    case Reach::Stage:
        if (static_cast<std::size_t>(run.stage) < kStageLabels.size()) {
            cells.setQuoteFree(kStage, kStageLabels[static_cast<std::size_t>(run.stage)]);
        } else {
            cells.setNumber(kStage, run.stage);
        }
        break;
    case Reach::NeverStarted:
        cells.setQuoteFree(kStage, {});
        break;
    }
    // The time was read as digits and colons; the statuses are the program's own.
    cells.setQuoteFree(kTime, run.time);
    cells.setQuoteFree(kStatus, kStatusTexts[static_cast<std::size_t>(run.ending)]);
    if (!run.noted) {
        cells.setQuoteFree(kNote, {});
        return;
    }
    std::string& text = cells.ownText(kNote);
    joinNotes(item.run, text);
    cells.set(kNote, text);
}

} // namespace zeltir::standings
