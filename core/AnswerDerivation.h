#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace zeltir {

// The answer check's one platform seam: Argon2id (version 1.3, one lane) of a whole typed text.
// Each platform computes it with its own library; both give the same bytes.
using AnswerDigest = std::array<std::uint8_t, 32>;

// Argon2id's salt length here, the one every platform library accepts.
inline constexpr std::size_t kAnswerSaltSize = 16;

struct DerivationCost
{
    std::uint32_t memoryKiB;
    std::uint32_t passes;
};

// Whether Argon2id takes the cost: at least 8 KiB of memory and one pass, each within 32 bits.
constexpr bool isDerivationCost(std::uint64_t memoryKiB, std::uint64_t passes)
{
    return memoryKiB >= 8 && memoryKiB <= UINT32_MAX && passes >= 1 && passes <= UINT32_MAX;
}

// Starts the derivation library. Called once at start-up, before any window; throws
// std::runtime_error when the library cannot run, so the program stops with a clear message
// instead of failing at the first answer.
void startAnswerDerivation();

// What the program says, before the library's own reason, when the derivation cannot start.
inline constexpr std::string_view kDerivationStartFailure =
    "Проверка ответов не запускается, программа закрывается: ";

// The Argon2id digest of the text with the salt at the given cost. Throws std::runtime_error when
// the library fails (out of memory). An empty text is never an answer: where the library will not
// derive it (libgcrypt), it gives a digest that matches none instead.
AnswerDigest deriveAnswerDigest(std::string_view text,
                                std::span<const std::uint8_t, kAnswerSaltSize> salt,
                                DerivationCost cost);

// Compares two digests in time that does not depend on where they differ.
bool sameDigest(const AnswerDigest& a, const AnswerDigest& b);

} // namespace zeltir
