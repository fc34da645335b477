#include "Ranking.h"

#include "StageTable.h"

#include <algorithm>
#include <utility>

namespace zeltir::standings {
namespace {

// Recorded times are HH:MM:SS, so below 100 hours.
constexpr std::uint32_t kSecondsBound = 100 * 3600;
// Three groups of the stages from 0 to the last, each of times below the bound.
static_assert(3 * (kStageCount + 1) * std::uint64_t{kSecondsBound} <= std::uint64_t{1} << 25);

// Smaller sorts first: the group, then the stage from the highest, then the time, packed into
// one number below 2^25.
std::uint32_t rankKey(const RunList& runs, std::size_t run)
{
    const Reach reach = runs.reach(run);
    const std::uint32_t group = reach == Reach::Finished ? 0 : reach == Reach::Stage ? 1 : 2;
    const auto stagesBelowTop = static_cast<std::uint32_t>(kStageCount - runs.stage(run));
    const auto seconds =
        static_cast<std::uint32_t>(reach == Reach::NeverStarted ? 0 : runs.timeSeconds(run));
    return (group * (kStageCount + 1) + stagesBelowTop) * kSecondsBound + seconds;
}

struct Keyed
{
    std::uint32_t key;
    std::uint32_t run;
};

// A stable sort by key in two passes of counting by 13 bits, low bits first: a city's runs in a
// few passes over them, where comparing sorts take twenty.
void sortByKey(std::vector<Keyed>& keyed)
{
    constexpr unsigned kDigitBits = 13;
    constexpr std::size_t kDigits = std::size_t{1} << kDigitBits;
    std::vector<Keyed> other(keyed.size());
    std::vector<std::uint32_t> counts(kDigits);
    for (const unsigned shift : {0u, kDigitBits}) {
        std::fill(counts.begin(), counts.end(), 0);
        for (const Keyed& item : keyed) {
            ++counts[(item.key >> shift) & (kDigits - 1)];
        }
        std::uint32_t start = 0;
        for (std::uint32_t& count : counts) {
            start += std::exchange(count, start);
        }
        for (const Keyed& item : keyed) {
            other[counts[(item.key >> shift) & (kDigits - 1)]++] = item;
        }
        keyed.swap(other);
    }
}

} // namespace

std::vector<RankedRun> rank(const RunList& runs, const std::vector<std::string>& schools)
{
    // Input order within equal keys is kept, as the sort is stable.
    std::vector<Keyed> keyed;
    keyed.reserve(runs.size());
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (schools.empty() ||
            std::find(schools.begin(), schools.end(), runs.school(run)) != schools.end()) {
            keyed.push_back({rankKey(runs, run), static_cast<std::uint32_t>(run)});
        }
    }
    sortByKey(keyed);

    std::vector<RankedRun> ranked;
    ranked.reserve(keyed.size());
    for (std::size_t at = 0; at < keyed.size(); ++at) {
        const bool tied = at > 0 && keyed[at - 1].key == keyed[at].key;
        ranked.push_back({keyed[at].run, tied ? ranked.back().place : static_cast<int>(at) + 1});
    }
    return ranked;
}

} // namespace zeltir::standings
