/*
 * Out-of-line parts of the ranked rows and their cells.
 */
#include "StandingsTable.h"

#include <algorithm>

namespace zeltir::standings {

// fillCells indexes this by an Ending's value, so entry i is the text of the ending whose value is
// i.
const std::array<std::string_view, 3> RankedRows::kStatusTexts = {
    endingText(Ending::Early), endingText(Ending::TimedOut), endingText(Ending::NotStarted)};

std::string& RowCells::ownText(std::size_t column)
{
    own_[column].clear();
    // The view is empty until set again, so fillCells appends the notes and then sets the column
    // anew.
    cells_[column] = own_[column];
    return own_[column];
}

RankedRows::RankedRows(const RunList& runs, const std::vector<RankedRun>& ranked)
    : runs_(runs), ranked_(ranked)
{
}

void RankedRows::joinNotes(std::size_t run, std::string& text) const
{
    runs_.appendNotes(run, text);
}

bool RankedRows::anyNote() const
{
    return std::any_of(ranked_.begin(), ranked_.end(),
                       [&](const RankedRun& item) { return runs_.view(item.run).noted; });
}

} // namespace zeltir::standings
