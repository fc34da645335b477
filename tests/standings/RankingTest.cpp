#include "Ranking.h"

#include <gtest/gtest.h>

namespace zeltir::standings {
namespace {

ResultEntry run(const char* names, Reach reach, int stage, int timeSeconds)
{
    ResultEntry entry;
    entry.names = names;
    entry.reach = reach;
    entry.stage = stage;
    entry.timeSeconds = timeSeconds;
    return entry;
}

TEST(Ranking, OrdersFinishedThenByStageThenNeverStartedAndSharesPlacesOfEqualRuns)
{
    // Given out of order; the names tell the expected place and, after the dot, the order
    // within a shared place.
    const std::vector<ResultEntry> runs = {
        run("12", Reach::NeverStarted, 0, 0), run("9", Reach::Stage, 9, 100),
        run("4", Reach::Stage, 20, 3500),     run("1.1", Reach::Finished, 0, 2825),
        run("6", Reach::Stage, 10, 2000),     run("3", Reach::Finished, 0, 3000),
        run("7.1", Reach::Stage, 9, 50),      run("12.2", Reach::NeverStarted, 0, 0),
        run("5", Reach::Stage, 10, 1800),     run("1.2", Reach::Finished, 0, 2825),
        run("7.2", Reach::Stage, 9, 50),      run("10", Reach::Stage, 2, 10),
        run("11", Reach::Stage, 1, 0),
    };
    std::vector<std::pair<int, std::string>> places;
    for (const RankedEntry& ranked : rank(runs)) {
        places.emplace_back(ranked.place, ranked.entry.names);
    }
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
