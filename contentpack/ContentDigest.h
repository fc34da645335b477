#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zeltir {

// SHA-256 of the packed content, computed by the crypto library each platform links already.
using ContentDigest = std::array<std::uint8_t, 32>;
ContentDigest digestContent(std::string_view packed);

} // namespace zeltir
