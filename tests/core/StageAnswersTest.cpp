#include "StageAnswers.h"

#include "OwnContent.h"
#include "TestAnswers.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

using testing::answerOf;
using testing::masterCode;

// The table of the content the build attaches to its programs (this one too), at its own cost:
// every other test checks answers through the quick table, so this is where a wrong salt, cost or
// order of the built digests shows.
TEST(StageAnswersTest, TheBuiltTableOpensEachStageWithItsAnswerAndNoOther)
{
    const auto& content = ownContent();
    ASSERT_TRUE(std::holds_alternative<ContentView>(content));
    const StageAnswers built(std::get<ContentView>(content).answers);
    for (int stage = 1; stage <= kStageCount; ++stage) {
        EXPECT_TRUE(built.opensStage(stage, answerOf(stage))) << "stage " << stage;
    }
    for (const int stage : {1, kStageCount}) {
        EXPECT_TRUE(built.opensStage(stage, masterCode())) << "stage " << stage;
        const std::string other = answerOf(stage == 1 ? 2 : 1);
        if (other != answerOf(stage)) {
            EXPECT_FALSE(built.opensStage(stage, other)) << "stage " << stage;
        }
    }
}

} // namespace
} // namespace zeltir
