#pragma once

#include "AnswerDerivation.h"
#include "Window.h"

namespace zeltir {

// What a typed text is checked against: the Argon2id digests of the stage answers and of the
// master code, with the salt and cost they were derived with. Only the plain texts are secret. The
// program takes its table from the contest content it carries.
struct AnswerTable
{
    std::array<std::uint8_t, kAnswerSaltSize> salt;
    DerivationCost cost;
    std::array<AnswerDigest, kStageCount> stageDigests;
    AnswerDigest masterCodeDigest;
};

} // namespace zeltir
