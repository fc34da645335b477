#include "ContentDigest.h"

#include <sodium.h>

namespace zeltir {

ContentDigest digestContent(std::string_view packed)
{
    static_assert(std::tuple_size_v<ContentDigest> >= crypto_generichash_BYTES_MIN &&
                  std::tuple_size_v<ContentDigest> <= crypto_generichash_BYTES_MAX);
    ContentDigest digest{};
    crypto_generichash(digest.data(), digest.size(),
                       reinterpret_cast<const unsigned char*>(packed.data()), packed.size(),
                       nullptr, 0);
    return digest;
}

} // namespace zeltir
