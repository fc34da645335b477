#pragma once

#include "RunList.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zeltir::standings {

struct RankedRun
{
    std::uint32_t run = 0; // its number in the run list
    int place = 0;
};

// Orders the runs for the standings: finished runs first, by recorded time; then the others
// by stage reached, higher first, and within a stage by recorded time; runs never started
// last. Runs with equal keys share a place, and the next place skips past them (1, 2, 2, 4).
// Equal runs keep their input order. Only the runs of `schools` are ranked, or all when it is
// empty.
std::vector<RankedRun> rank(const RunList& runs, const std::vector<std::string>& schools = {});

} // namespace zeltir::standings
