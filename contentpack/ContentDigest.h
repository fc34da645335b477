#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zeltir {

// BLAKE2b-256 of the packed content (unkeyed), computed by the crypto library each platform links
// already: libsodium's generic hash is this, libgcrypt's BLAKE2B_256 too. Chosen over SHA-256 as
// it takes half the time, a few milliseconds of every start.
using ContentDigest = std::array<std::uint8_t, 32>;
ContentDigest digestContent(std::string_view packed);

} // namespace zeltir
