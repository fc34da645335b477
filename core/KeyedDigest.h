#pragma once

#include "AnswerDigests.h"

#include <string_view>

namespace zeltir {

// Whether the keyed BLAKE2b-256 digest of the text under kAnswerKey is the expected one, compared
// in time that does not depend on where they differ. Each platform computes it with its own
// library; both give the same bytes. Throws std::runtime_error when the library cannot run.
bool keyedDigestMatches(std::string_view text, const AnswerDigest& expected);

} // namespace zeltir
