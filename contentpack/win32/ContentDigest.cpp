#include "ContentDigest.h"

#include <gcrypt.h>

namespace zeltir {

ContentDigest digestContent(std::string_view packed)
{
    ContentDigest digest{};
    // The content is checked before the answer derivation starts the library; an early check of
    // the version starts it, and the derivation's own start later finds it running.
    gcry_check_version(nullptr);
    gcry_md_hash_buffer(GCRY_MD_SHA256, digest.data(), packed.data(), packed.size());
    return digest;
}

} // namespace zeltir
