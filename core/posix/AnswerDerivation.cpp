#include "AnswerDerivation.h"

#include <sodium.h>
#include <stdexcept>

namespace zeltir {

void startAnswerDerivation()
{
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium could not be started");
    }
}

AnswerDigest deriveAnswerDigest(std::string_view text,
                                std::span<const std::uint8_t, kAnswerSaltSize> salt,
                                DerivationCost cost)
{
    static_assert(kAnswerSaltSize == crypto_pwhash_SALTBYTES);
    AnswerDigest digest{};
    // libsodium's Argon2id takes its memory in bytes and runs one lane; it allocates that memory
    // for this call alone and gives it back before returning.
    if (crypto_pwhash(digest.data(), digest.size(), text.data(), text.size(), salt.data(),
                      cost.passes, std::size_t{cost.memoryKiB} * 1024,
                      crypto_pwhash_ALG_ARGON2ID13) != 0) {
        throw std::runtime_error("not enough memory to check the answer");
    }
    return digest;
}

bool sameDigest(const AnswerDigest& a, const AnswerDigest& b)
{
    return sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace zeltir
