#pragma once

#include "AnswerDigests.h"

#include <functional>
#include <string_view>

namespace zeltir {

// The stage checks. A check derives the typed text once and compares that digest with the
// stage's and with the master code's, so a wrong text, an answer and the master code cost the
// same.
class StageAnswers
{
  public:
    using Derivation = DigestDerivation;

    // The table, the program's content's own, must outlive the checks. A test passes its own
    // derivation to count the calls.
    explicit StageAnswers(const AnswerTable& table, Derivation derive = deriveAnswerDigest);

    // True when the typed text is exactly the answer of the stage (from 1) or the master code: a
    // whole-text, case-sensitive, byte-for-byte comparison, made through the digests.
    bool opensStage(int stage, std::string_view typed) const;

  private:
    const AnswerTable& table_;
    Derivation derive_;
};

} // namespace zeltir
