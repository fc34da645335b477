#pragma once

#include "AnswerDigests.h"
#include "AnswersFile.h"

namespace zeltir::maker {

// The answer table of the answers: a fresh random salt, the given cost, each stage answer's and
// the master code's Argon2id digest. The derivations run on two threads. Throws
// std::runtime_error when the derivation library fails.
AnswerTable deriveAnswerTable(const std::array<std::string, kStageCount>& stageAnswers,
                              const std::string& masterCode, DerivationCost cost);

// A fresh random salt from the system's own source, each platform its own way.
std::array<std::uint8_t, kAnswerSaltSize> freshSalt();

} // namespace zeltir::maker
