#pragma once

#include "Window.h"

#include <array>
#include <cstdint>

namespace zeltir {

// Keyed BLAKE2b digests of the answers, generated at build time from the contest description.
using AnswerDigest = std::array<std::uint8_t, 32>;

extern const std::array<std::uint8_t, 32> kAnswerKey;
extern const std::array<AnswerDigest, kStageCount> kStageAnswerDigests;
extern const AnswerDigest kMasterCodeDigest;

} // namespace zeltir
