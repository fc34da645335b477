#include "Ranking.h"

#include <algorithm>
#include <tuple>

namespace zeltir::standings {
namespace {

// Smaller sorts first.
auto rankKey(const ResultEntry& entry)
{
    const int group = entry.reach == Reach::Finished ? 0 : entry.reach == Reach::Stage ? 1 : 2;
    const bool timed = entry.reach != Reach::NeverStarted;
    return std::tuple(group, -entry.stage, timed ? entry.timeSeconds : 0);
}

} // namespace

std::vector<RankedEntry> rank(std::vector<ResultEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return rankKey(a) < rankKey(b); });
    std::vector<RankedEntry> ranked;
    ranked.reserve(entries.size());
    for (ResultEntry& entry : entries) {
        const bool tied = !ranked.empty() && rankKey(ranked.back().entry) == rankKey(entry);
        const int place = tied ? ranked.back().place : static_cast<int>(ranked.size()) + 1;
        ranked.push_back({place, std::move(entry)});
    }
    return ranked;
}

} // namespace zeltir::standings
