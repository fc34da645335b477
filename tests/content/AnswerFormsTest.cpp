// Every answer of this contest keeps the form and length its stage asks for, can be typed in
// Windows-1251, and none of them is the master code.

#include "AnswerForms.h"
#include "ContestAnswers.h"
#include "Windows1251.h"

#include <gtest/gtest.h>

namespace {

TEST(ContestAnswers, EachHasItsStageForm)
{
    for (int stage = 1; stage <= 20; ++stage) {
        const std::string_view answer =
            zeltir::testing::kStageAnswers[static_cast<std::size_t>(stage - 1)];
        const zeltir::AnswerForm& form = zeltir::answerForm(stage);
        EXPECT_TRUE(zeltir::hasAnswerForm(answer, form))
            << "stage " << stage << ": " << answer << " is not " << form.description;
        // Every text of the program is Windows-1251; an answer outside it could not be typed.
        EXPECT_EQ(zeltir::toWindows1251(answer).find('?'), std::string::npos) << stage;
    }
}

TEST(ContestAnswers, MasterCodeIsNoStageAnswer)
{
    for (std::string_view answer : zeltir::testing::kStageAnswers) {
        EXPECT_NE(answer, zeltir::testing::kMasterCode);
    }
}

} // namespace
