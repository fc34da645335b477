#include "ResultInputCheck.h"
#include "TempFolder.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace zeltir::testing {
namespace {

// Every input of the fuzzing corpus, the inputs of past findings among them, checked again in
// the ordinary build.
TEST(FuzzCorpus, EveryInputKeepsThePromises)
{
    const std::filesystem::path corpus = ZELTIR_FUZZ_CORPUS;
    TempFolder folder;
    int inputs = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string input{std::istreambuf_iterator<char>(file),
                                std::istreambuf_iterator<char>()};
        EXPECT_EQ(resultInputViolation(input, folder.path()), "") << entry.path().filename();
        ++inputs;
    }
    EXPECT_GT(inputs, 0);
}

} // namespace
} // namespace zeltir::testing
