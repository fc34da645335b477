#include "StandingsTable.h"

#include "ResultLine.h"

#include <algorithm>
#include <charconv>

namespace zeltir::standings {

namespace {

// A number written into a cell in place, with no text made for it on the way.
void assignNumber(std::string& cell, int number)
{
    std::array<char, 16> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), number).ptr;
    cell.assign(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

// The shown status of each ending, worked out once rather than row by row.
const std::array<std::string_view, 3> kEndingTexts = {
    endingText(Ending::Early), endingText(Ending::TimedOut), endingText(Ending::NotStarted)};

} // namespace

RankedRows::RankedRows(const RunList& runs, const std::vector<RankedRun>& ranked)
    : runs_(runs), ranked_(ranked)
{
}

void RankedRows::fill(std::size_t index, TableRow& row) const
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
    const std::size_t run = item.run;
    assignNumber(row[kPlace], item.place);
    row[kNames] = runs_.names(run);
    row[kClass] = runs_.schoolClass(run);
    row[kSchool] = runs_.school(run);
    switch (runs_.reach(run)) {
    case Reach::Finished:
        row[kStage] = kFinishedLabel;
        break;
    case Reach::Stage:
        assignNumber(row[kStage], runs_.stage(run));
        break;
    case Reach::NeverStarted:
        row[kStage].clear();
        break;
    }
    row[kTime] = runs_.time(run);
    row[kStatus] = kEndingTexts[static_cast<std::size_t>(runs_.ending(run))];
    row[kNote].clear();
    for (const std::string& note : runs_.notes(run)) {
        row[kNote] += (row[kNote].empty() ? "" : "; ") + note;
    }
}

bool RankedRows::anyNote() const
{
    return std::any_of(ranked_.begin(), ranked_.end(),
                       [&](const RankedRun& item) { return !runs_.notes(item.run).empty(); });
}

} // namespace zeltir::standings
