/*
 * Summarises ranked runs in one pass: each run's reach number fills the stage bars and is filed
 * under its school, whose index a map gives on first sight, so schools follow the ranking.
 */
#include "Overview.h"

#include <algorithm>
#include <map>

namespace zeltir::standings {
namespace {

// 0 for never started, the stage from 1 to kStageCount, or kFinishedReach, so bars[reach - 1] is
// the run's own bar.
int reachNumber(const RunList& runs, std::size_t run)
{
    switch (runs.reach(run)) {
    case Reach::Finished:
        return Overview::kFinishedReach;
    case Reach::Stage:
        return runs.stage(run);
    case Reach::NeverStarted:
        break;
    }
    return 0;
}

} // namespace

Overview overview(const RunList& runs, const std::vector<RankedRun>& ranked)
{
    Overview result;
    std::map<std::string_view, std::size_t> schoolAt;
    std::vector<std::vector<int>> reaches;
    for (const RankedRun& item : ranked) {
        const std::size_t run = item.run;
        const int reach = reachNumber(runs, run);
        if (reach == 0) {
            ++result.neverStarted;
        } else {
            // A run that got to stage 3 adds to bars 0, 1 and 2.
            for (int bar = 0; bar < reach; ++bar) {
                ++result.bars[bar].reached;
            }
            StageBar& ended = result.bars[reach - 1];
            ++(runs.ending(run) == Ending::TimedOut ? ended.timedOut : ended.leftEarly);
        }

        // Runs come best first, so a school's first run is its best.
        const auto [at, isNew] = schoolAt.emplace(runs.school(run), result.schools.size());
        if (isNew) {
            result.schools.emplace_back().school = runs.school(run);
            reaches.emplace_back();
        }
        SchoolSummary& school = result.schools[at->second];
        ++school.runs;
        if (reach == Overview::kFinishedReach) {
            if (school.finished++ == 0) {
                school.bestTime = runs.time(run);
            }
        }
        reaches[at->second].push_back(reach);
    }
    for (std::size_t school = 0; school < reaches.size(); ++school) {
        std::vector<int>& values = reaches[school];
        // Lower middle: sorted reaches {0, 2, 3, 5} give index (4 - 1) / 2 = 1, so 2; a school
        // always has at least one reach, so size - 1 never wraps.
        const auto middle = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) / 2);
        std::nth_element(values.begin(), middle, values.end());
        result.schools[school].medianReach = *middle;
    }
    return result;
}

} // namespace zeltir::standings
