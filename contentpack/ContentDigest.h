#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zeltir {

// SHA-256 of the packed content, by libgcrypt on both platforms: its SHA-256 runs on the
// processor's own SHA instructions, in a third of the time BLAKE2b takes. Every start digests
// the whole content before its first window: Windows waits for it, and on Linux it shares the
// machine's processors with Qt's start.
using ContentDigest = std::array<std::uint8_t, 32>;
ContentDigest digestContent(std::string_view packed);

} // namespace zeltir
