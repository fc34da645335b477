#include "StandingsTable.h"

#include "ResultLine.h"

#include <algorithm>

namespace zeltir::standings {
namespace {

std::string stageText(const ResultEntry& entry)
{
    switch (entry.reach) {
    case Reach::Finished:
        return std::string(kFinishedLabel);
    case Reach::Stage:
        return std::to_string(entry.stage);
    case Reach::NeverStarted:
        break;
    }
    return "";
}

std::string joinNotes(const std::vector<std::string>& notes)
{
    std::string text;
    for (const std::string& note : notes) {
        text += (text.empty() ? "" : "; ") + note;
    }
    return text;
}

} // namespace

std::vector<TableRow> tableRows(const std::vector<RankedEntry>& ranked)
{
    std::vector<TableRow> rows;
    rows.reserve(ranked.size());
    for (const RankedEntry& item : ranked) {
        const ResultEntry& entry = item.entry;
        rows.push_back({std::to_string(item.place), entry.names, entry.schoolClass, entry.school,
                        stageText(entry), entry.time, std::string(endingText(entry.ending)),
                        joinNotes(entry.notes)});
    }
    return rows;
}

bool anyNote(const std::vector<TableRow>& rows)
{
    return std::any_of(rows.begin(), rows.end(),
                       [](const TableRow& row) { return !row[kNote].empty(); });
}

} // namespace zeltir::standings
