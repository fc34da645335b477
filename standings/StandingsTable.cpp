#include "StandingsTable.h"

#include "ResultLine.h"

#include <algorithm>
#include <cstring>

namespace zeltir::standings {

namespace {

// The shown status of each ending, worked out once rather than row by row.
const std::array<std::string_view, 3> kEndingTexts = {
    endingText(Ending::Early), endingText(Ending::TimedOut), endingText(Ending::NotStarted)};

// "00" to "99", for writing numbers two digits at a time.
constexpr std::array<char, 200> kTwoDigits = [] {
    std::array<char, 200> digits{};
    for (std::size_t number = 0; number < 100; ++number) {
        digits[2 * number] = static_cast<char>('0' + number / 10);
        digits[2 * number + 1] = static_cast<char>('0' + number % 10);
    }
    return digits;
}();

// The labels of the stages, 1 to 20, as their cells show them, rather than written row by row.
constexpr std::array<std::string_view, 21> kStageLabels = {
    "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9", "10",
    "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"};

} // namespace

// Written backwards from the end of the cell's room, two digits at a time: places and stages are
// a few digits, for which this is cheaper than a general conversion.
void RowCells::setNumber(std::size_t column, int number)
{
    auto& digits = digits_[column];
    char* const end = digits.data() + digits.size();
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
    setQuoteFree(column, std::string_view(at, static_cast<std::size_t>(end - at)));
}

std::string& RowCells::ownText(std::size_t column)
{
    own_[column].clear();
    cells_[column] = own_[column];
    return own_[column];
}

RankedRows::RankedRows(const RunList& runs, const std::vector<RankedRun>& ranked)
    : runs_(runs), ranked_(ranked)
{
}

void RankedRows::fill(std::size_t index, RowCells& cells) const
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
    cells.setQuoteFree(kStatus, kEndingTexts[static_cast<std::size_t>(run.ending)]);
    if (!run.noted) {
        cells.setQuoteFree(kNote, {});
        return;
    }
    std::string& text = cells.ownText(kNote);
    for (const std::string& note : runs_.notes(item.run)) {
        text += (text.empty() ? "" : "; ") + note;
    }
    cells.set(kNote, text);
}

bool RankedRows::anyNote() const
{
    return std::any_of(ranked_.begin(), ranked_.end(),
                       [&](const RankedRun& item) { return !runs_.notes(item.run).empty(); });
}

} // namespace zeltir::standings
