#pragma once

#include "Ranking.h"
#include "StageTable.h"

#include <array>
#include <string>
#include <vector>

namespace zeltir::standings {

// How many runs got to one stage (or to the finish), and how the runs that ended there ended.
struct StageBar
{
    int reached = 0;   // runs that got to this stage, here or further
    int leftEarly = 0; // runs that ended here by leaving
    int timedOut = 0;  // runs that ended here when the time ran out
};

// One school's runs at a glance.
struct SchoolSummary
{
    std::string school;
    int runs = 0;
    int finished = 0;
    std::string bestTime; // of its best finished run, empty when none finished
    int medianReach = 0;  // stage reached by the middle run: 0 never started, kFinishedReach done
};

// The contest at a glance: a bar for each stage and one for the finish, the runs never started,
// and the schools in the order of their best run.
struct Overview
{
    static constexpr int kFinishedReach = kStageCount + 1;

    std::array<StageBar, kStageCount + 1> bars{}; // stage 1 on, then the finish
    int neverStarted = 0;
    std::vector<SchoolSummary> schools;
};

// The overview of the ranked runs. The median of an even number of runs is the lower of the two
// middle ones, so it is always a stage some run reached.
Overview overview(const RunList& runs, const std::vector<RankedRun>& ranked);

} // namespace zeltir::standings
