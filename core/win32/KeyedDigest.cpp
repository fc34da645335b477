/*
 * Checks a text against an expected digest by libgcrypt's BLAKE2b-256 keyed with kAnswerKey.
 */
#include "KeyedDigest.h"

#include <gcrypt.h>
#include <stdexcept>

namespace zeltir {

bool keyedDigestMatches(std::string_view text, const AnswerDigest& expected)
{
    // Runs once, on the first call; a failure makes every later call throw.
    static const bool ready = gcry_check_version(nullptr) != nullptr;
    gcry_md_hd_t hash = nullptr;
    if (!ready || gcry_md_open(&hash, GCRY_MD_BLAKE2B_256, 0) != 0) {
        throw std::runtime_error("libgcrypt could not be initialised");
    }
    gcry_md_setkey(hash, kAnswerKey.data(), kAnswerKey.size());
    gcry_md_write(hash, text.data(), text.size());
    const unsigned char* digest = gcry_md_read(hash, GCRY_MD_BLAKE2B_256);
    // Every byte is compared, wherever the first difference is.
    unsigned char difference = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        difference |= static_cast<unsigned char>(digest[i] ^ expected[i]);
    }
    // The digest read points into the handle, so it is closed only after the comparison.
    gcry_md_close(hash);
    return difference == 0;
}

} // namespace zeltir
