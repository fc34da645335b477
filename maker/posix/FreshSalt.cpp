#include "FreshSalt.h"

#include <sodium.h>

namespace zeltir::maker {

// libsodium's source is the kernel's random numbers; it is started with the derivation.
std::array<std::uint8_t, kAnswerSaltSize> freshSalt()
{
    std::array<std::uint8_t, kAnswerSaltSize> salt{};
    startAnswerDerivation();
    randombytes_buf(salt.data(), salt.size());
    return salt;
}

} // namespace zeltir::maker
