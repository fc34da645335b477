/*
 * Fills a salt with bytes from Windows' system-preferred random generator through BCryptGenRandom,
 * and throws std::runtime_error when the call does not return zero.
 */
#include "FreshSalt.h"

#include <stdexcept>
// clang-format off
#include <windows.h>
#include <bcrypt.h>
// clang-format on

namespace zeltir::maker {

std::array<std::uint8_t, kAnswerSaltSize> freshSalt()
{
    std::array<std::uint8_t, kAnswerSaltSize> salt{};
    if (BCryptGenRandom(nullptr, salt.data(), static_cast<ULONG>(salt.size()),
                        BCRYPT_USE_SYSTEM_PREFERRED_RNG) != 0) {
        throw std::runtime_error("система не дала случайных чисел для соли");
    }
    return salt;
}

} // namespace zeltir::maker
