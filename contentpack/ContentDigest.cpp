#include "ContentDigest.h"

#include <gcrypt.h>

namespace zeltir {

ContentDigest digestContent(std::string_view packed)
{
    ContentDigest digest{};
    // Starts the library where nothing has yet (on Linux nothing else uses it); where the answer
    // derivation started it first, this finds it running.
    gcry_check_version(nullptr);
    gcry_md_hash_buffer(GCRY_MD_SHA256, digest.data(), packed.data(), packed.size());
    return digest;
}

} // namespace zeltir
