#pragma once

#include "AnswerDerivation.h"
#include "Window.h"

#include <functional>
#include <string_view>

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

// One text's digest: deriveAnswerDigest, or a test's own in its place.
using DigestDerivation = std::function<AnswerDigest(
    std::string_view, std::span<const std::uint8_t, kAnswerSaltSize>, DerivationCost)>;

// The table of the answers with the salt at the cost: the one derivation of a contest's content,
// for the build's contest and an organiser's alike. The twenty-one derivations run on two
// threads. Throws std::runtime_error when the library fails.
AnswerTable deriveAnswerTable(const std::array<std::string_view, kStageCount>& stageAnswers,
                              std::string_view masterCode,
                              const std::array<std::uint8_t, kAnswerSaltSize>& salt,
                              DerivationCost cost,
                              const DigestDerivation& derive = deriveAnswerDigest);

} // namespace zeltir
