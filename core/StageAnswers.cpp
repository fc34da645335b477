/*
 * Checks a typed stage answer against the stage's digest and the master code's.
 */
#include "StageAnswers.h"

#include <utility>

namespace zeltir {

StageAnswers::StageAnswers(const AnswerTable& table, Derivation derive)
    : table_(table), derive_(std::move(derive))
{
}

bool StageAnswers::opensStage(int stage, std::string_view typed) const
{
    // at() throws std::out_of_range for a stage outside the table, before any derivation runs.
    const AnswerDigest& stageDigest = table_.stageDigests.at(static_cast<std::size_t>(stage - 1));
    const AnswerDigest digest = derive_(typed, table_.salt, table_.cost);
    // Both comparisons run whatever the first gives.
    const bool isAnswer = sameDigest(digest, stageDigest);
    const bool isMasterCode = sameDigest(digest, table_.masterCodeDigest);
    return isAnswer || isMasterCode;
}

} // namespace zeltir
