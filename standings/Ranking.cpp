#include "Ranking.h"

#include <algorithm>
#include <utility>

namespace zeltir::standings {
namespace {

// Smaller sorts first: the group, then the stage from the highest, then the time, packed into
// one number so that sorting a city's runs compares plain integers.
std::uint64_t rankKey(const RunList& runs, std::size_t run)
{
    constexpr int kHighestStage = 20;
    const Reach reach = runs.reach(run);
    const std::uint64_t group = reach == Reach::Finished ? 0 : reach == Reach::Stage ? 1 : 2;
    const auto stagesBelowTop = static_cast<std::uint64_t>(kHighestStage - runs.stage(run));
    const auto seconds =
        static_cast<std::uint64_t>(reach == Reach::NeverStarted ? 0 : runs.timeSeconds(run));
    return group << 40 | stagesBelowTop << 32 | seconds;
}

} // namespace

std::vector<RankedRun> rank(const RunList& runs, const std::vector<std::string>& schools)
{
    // The run number after the key keeps equal runs in input order.
    std::vector<std::pair<std::uint64_t, std::uint32_t>> keyed;
    keyed.reserve(runs.size());
    for (std::size_t run = 0; run < runs.size(); ++run) {
        if (schools.empty() ||
            std::find(schools.begin(), schools.end(), runs.school(run)) != schools.end()) {
            keyed.emplace_back(rankKey(runs, run), static_cast<std::uint32_t>(run));
        }
    }
    std::sort(keyed.begin(), keyed.end());

    std::vector<RankedRun> ranked;
    ranked.reserve(keyed.size());
    for (std::size_t at = 0; at < keyed.size(); ++at) {
        const bool tied = at > 0 && keyed[at - 1].first == keyed[at].first;
        ranked.push_back({keyed[at].second, tied ? ranked.back().place : static_cast<int>(at) + 1});
    }
    return ranked;
}

} // namespace zeltir::standings
