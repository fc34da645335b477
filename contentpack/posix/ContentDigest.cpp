/*
 * Computes the content's SHA-256 with libsodium; the static_assert keeps ContentDigest exactly as
 * long as that hash.
 */
#include "ContentDigest.h"

#include <sodium.h>

namespace zeltir {

ContentDigest digestContent(std::string_view packed)
{
    static_assert(std::tuple_size_v<ContentDigest> == crypto_hash_sha256_BYTES);
    ContentDigest digest{};
    crypto_hash_sha256(digest.data(), reinterpret_cast<const unsigned char*>(packed.data()),
                       packed.size());
    return digest;
}

} // namespace zeltir
