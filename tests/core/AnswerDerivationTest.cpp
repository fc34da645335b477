#include "AnswerDerivation.h"

#include <gtest/gtest.h>
#include <string>

namespace zeltir {
namespace {

std::string hex(const AnswerDigest& digest)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (const std::uint8_t byte : digest) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xf];
    }
    return text;
}

// Every platform's library must give these bytes, or the built-in digests would match nothing.
TEST(AnswerDerivation, GivesTheKnownArgon2idDigest)
{
    startAnswerDerivation();
    const std::string salt = "0123456789abcdef";
    const std::span<const std::uint8_t, kAnswerSaltSize> saltBytes(
        reinterpret_cast<const std::uint8_t*>(salt.data()), kAnswerSaltSize);
    EXPECT_EQ(hex(deriveAnswerDigest("k4768q", saltBytes, {65536, 3})),
              "3f470f5ddf8115d9e559dcce097bcf9468d7e493ceb8621ab5aa55bd8b6e3b29");
}

TEST(AnswerDerivation, SameDigestNeedsEveryByteEqual)
{
    AnswerDigest a{};
    a.fill(0x5a);
    AnswerDigest first = a;
    first.front() ^= 1;
    AnswerDigest last = a;
    last.back() ^= 0x80;
    EXPECT_TRUE(sameDigest(a, a));
    EXPECT_FALSE(sameDigest(a, first));
    EXPECT_FALSE(sameDigest(a, last));
}

} // namespace
} // namespace zeltir
