#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zeltir {

// SHA-256 of the packed content, computed by the crypto library each platform links already. The
// Windows start waits for it before the first window, and there libgcrypt's SHA-256 runs on the
// processor's own instructions: a third of BLAKE2b's time. The Linux start digests the content
// while Qt starts, where libsodium's plainer SHA-256 costs no waiting.
using ContentDigest = std::array<std::uint8_t, 32>;
ContentDigest digestContent(std::string_view packed);

} // namespace zeltir
