/*
 * Checks whether a text's keyed BLAKE2b hash under kAnswerKey equals an expected digest, comparing
 * in constant time.
 */
#include "KeyedDigest.h"

#include <sodium.h>
#include <stdexcept>

namespace zeltir {

bool keyedDigestMatches(std::string_view text, const AnswerDigest& expected)
{
    // Initialised on the first call only; a failure then makes every later call throw too.
    static const bool ready = sodium_init() >= 0;
    if (!ready) {
        throw std::runtime_error("libsodium could not be initialised");
    }
    AnswerDigest digest{};
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       kAnswerKey.data(), kAnswerKey.size());
    return sodium_memcmp(digest.data(), expected.data(), digest.size()) == 0;
}

} // namespace zeltir
