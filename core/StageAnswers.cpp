#include "StageAnswers.h"

#include "KeyedDigest.h"

namespace zeltir {

bool isStageAnswer(int stage, std::string_view typed)
{
    if (stage < 1 || stage > kStageCount) {
        return false;
    }
    return keyedDigestMatches(typed, kStageAnswerDigests[static_cast<std::size_t>(stage - 1)]);
}

bool isMasterCode(std::string_view typed)
{
    return keyedDigestMatches(typed, kMasterCodeDigest);
}

} // namespace zeltir
