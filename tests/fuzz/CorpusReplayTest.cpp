/*
 * Replays each saved fuzzing corpus in the ordinary test build through the same check functions
 * the fuzzers call. Each input is read whole and must come back with an empty violation. One test
 * runs for each corpus folder: the result, standings, answers and picture checks.
 */
#include "AnswersInputCheck.h"
#include "PictureInputCheck.h"
#include "ResultInputCheck.h"
#include "StandingsInputCheck.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace zeltir::testing {
namespace {

// Every input of a fuzzing corpus, the inputs of past findings among them, checked again in the
// ordinary build.
void replayCorpus(const std::filesystem::path& corpus,
                  std::string (*check)(std::string_view, const std::filesystem::path&))
{
    // One folder serves every input of the corpus, so a check that writes must leave it as it
    // found it; the result and standings checks remove what they write.
    TempFolder folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        // Read in binary so that CR LF, NUL and other raw bytes reach the check unchanged.
        const std::string input{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
        // The failure message names the corpus file, so a broken input can be found and run again.
        EXPECT_EQ(check(input, folder.path()), "") << entry.path().filename();
        ++inputs;
    }
    // A corpus folder with no inputs fails here instead of passing with nothing checked.
    EXPECT_GT(inputs, 0);
}

TEST(FuzzCorpus, EveryInputKeepsThePromises)
{
    replayCorpus(ZELTIR_FUZZ_CORPUS, resultInputViolation);
}

TEST(FuzzCorpus, EveryStandingsInputKeepsThePromises)
{
    replayCorpus(ZELTIR_STANDINGS_FUZZ_CORPUS, standingsInputViolation);
}

TEST(FuzzCorpus, EveryAnswersInputKeepsThePromises)
{
    replayCorpus(ZELTIR_ANSWERS_FUZZ_CORPUS, answersInputViolation);
}

TEST(FuzzCorpus, EveryPictureInputKeepsThePromises)
{
    replayCorpus(ZELTIR_PICTURE_FUZZ_CORPUS, pictureInputViolation);
}

} // namespace
} // namespace zeltir::testing
