/*
 * Checks that rank puts finished runs first by ascending time, then runs stopped at a stage from
 * the highest stage down and by ascending time within a stage, then runs never started. Equal runs
 * share a place, and the next place skips past them, as in 1, 1, 3. Each given run becomes a
 * ResultEntry added to a RunList under one registered file. The places are then read back together
 * with the names the list stored.
 */
#include "Ranking.h"

#include <gtest/gtest.h>

namespace zeltir::standings {
namespace {

// One run as the test writes it; names carries the expected place, so the ranking can be checked
// by name alone.
struct GivenRun
{
    const char* names;
    Reach reach;
    // Finished and never-started runs are given stage 0 here.
    int stage;
    int timeSeconds;
};

TEST(Ranking, OrdersFinishedThenByStageThenNeverStartedAndSharesPlacesOfEqualRuns)
{
    // Given out of order; the names tell the expected place and, after the dot, the order
    // within a shared place.
    const std::vector<GivenRun> runs = {
        {"12", Reach::NeverStarted, 0, 0}, {"9", Reach::Stage, 9, 100},
        {"4", Reach::Stage, 20, 3500},     {"1.1", Reach::Finished, 0, 2825},
        {"6", Reach::Stage, 10, 2000},     {"3", Reach::Finished, 0, 3000},
        {"7.1", Reach::Stage, 9, 50},      {"12.2", Reach::NeverStarted, 0, 0},
        {"5", Reach::Stage, 10, 1800},     {"1.2", Reach::Finished, 0, 2825},
        {"7.2", Reach::Stage, 9, 50},      {"10", Reach::Stage, 2, 10},
        {"11", Reach::Stage, 1, 0},
    };
    RunList list;
    // addFile returns the index that every entry below is added under.
    const std::uint32_t file = list.addFile("res_loc_1.txt");
    for (const GivenRun& run : runs) {
        ResultEntry entry;
        entry.names = run.names;
        entry.reach = run.reach;
        entry.stage = run.stage;
        entry.timeSeconds = run.timeSeconds;
        // Every entry gets the same file and the same last argument, so only reach, stage and time
        // tell the runs apart.
        list.add(entry, file, 1);
    }
    std::vector<std::pair<int, std::string>> places;
    // Each RankedRun refers back to its run in list by index, which list.names resolves.
    for (const RankedRun& ranked : rank(list)) {
        places.emplace_back(ranked.place, list.names(ranked.run));
    }
    // The vector's order is compared as well, so runs sharing a place must keep their given order:
    // 1.1 before 1.2, 7.1 before 7.2, 12 before 12.2.
    EXPECT_EQ(places, (std::vector<std::pair<int, std::string>>{{1, "1.1"},
                                                                {1, "1.2"},
                                                                {3, "3"},
                                                                {4, "4"},
                                                                {5, "5"},
                                                                {6, "6"},
                                                                {7, "7.1"},
                                                                {7, "7.2"},
                                                                {9, "9"},
                                                                {10, "10"},
                                                                {11, "11"},
                                                                {12, "12"},
                                                                {12, "12.2"}}));
}

} // namespace
} // namespace zeltir::standings
