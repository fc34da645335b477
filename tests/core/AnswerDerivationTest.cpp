/*
 * Pins the Argon2id derivation to fixed output bytes for a fixed text, salt and cost, and checks
 * that digest comparison fails when a single bit differs at the first, a middle or the last byte.
 */
#include "AnswerDerivation.h"

#include <gtest/gtest.h>

namespace zeltir {
namespace {

// Every platform's library must give these bytes, or a program built there would refuse every
// answer.
TEST(AnswerDerivationTest, GivesTheKnownArgon2idDigest)
{
    const std::string_view saltText = "0123456789abcdef";
    std::array<std::uint8_t, kAnswerSaltSize> salt{};
    std::copy(saltText.begin(), saltText.end(), salt.begin());
    const AnswerDigest expected = {0x3f, 0x47, 0x0f, 0x5d, 0xdf, 0x81, 0x15, 0xd9, 0xe5, 0x59, 0xdc,
                                   0xce, 0x09, 0x7b, 0xcf, 0x94, 0x68, 0xd7, 0xe4, 0x93, 0xce, 0xb8,
                                   0x62, 0x1a, 0xb5, 0xaa, 0x55, 0xbd, 0x8b, 0x6e, 0x3b, 0x29};
    EXPECT_EQ(deriveAnswerDigest("k4768q", salt, {65536, 3}), expected);
}

TEST(AnswerDerivationTest, SameDigestHoldsOnlyWhenEveryByteAgrees)
{
    AnswerDigest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Multiplying by 7 gives each position its own byte value (0, 7, 14, …), so a flipped bit
        // cannot accidentally produce a byte found elsewhere.
        digest[i] = static_cast<std::uint8_t>(i * 7);
    }
    EXPECT_TRUE(sameDigest(digest, digest));
    for (std::size_t i : {std::size_t{0}, std::size_t{17}, digest.size() - 1}) {
        AnswerDigest other = digest;
        other[i] ^= 0x01;
        EXPECT_FALSE(sameDigest(digest, other)) << "byte " << i;
    }
}

} // namespace
} // namespace zeltir
