#pragma once

#include "ResultEntry.h"

#include <vector>

namespace zeltir::standings {

struct RankedEntry
{
    int place = 0;
    ResultEntry entry;
};

// Orders the runs for the standings: finished runs first, by recorded time; then the others
// by stage reached, higher first, and within a stage by recorded time; runs never started
// last. Runs with equal keys share a place, and the next place skips past them (1, 2, 2, 4).
// Equal runs keep their input order.
std::vector<RankedEntry> rank(std::vector<ResultEntry> entries);

} // namespace zeltir::standings
