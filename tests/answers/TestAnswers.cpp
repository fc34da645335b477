/*
 * Gives tests the built contest's answers, a near miss of each, and a digest table that is cheap
 * to check.
 */
#include "TestAnswers.h"

namespace zeltir::testing {

std::string answerOf(int stage)
{
    // Stages count from 1, so stage 1 is entry 0; at() throws std::out_of_range for a stage
    // outside the table.
    return std::string(kStageAnswers.at(static_cast<std::size_t>(stage - 1)));
}

std::string masterCode()
{
    return std::string(kMasterCode);
}

std::string nearMissOf(int stage)
{
    return answerOf(stage) + " ";
}

const AnswerTable& quickAnswerTable()
{
    // Built on the first call, then shared by every later one.
    static const AnswerTable table = [] {
        AnswerTable quick{{0x51, 0x75, 0x69, 0x63, 0x6b, 0x20, 0x74, 0x65, 0x73, 0x74, 0x20, 0x73,
                           0x61, 0x6c, 0x74, 0x21},
                          {8, 1},
                          {},
                          {}};
        for (std::size_t i = 0; i < kStageAnswers.size(); ++i) {
            quick.stageDigests[i] = deriveAnswerDigest(kStageAnswers[i], quick.salt, quick.cost);
        }
        quick.masterCodeDigest = deriveAnswerDigest(kMasterCode, quick.salt, quick.cost);
        return quick;
    }();
    return table;
}

StageAnswers quickStageAnswers()
{
    return StageAnswers(quickAnswerTable());
}

} // namespace zeltir::testing
