#pragma once

#include "AnswerDerivation.h"

#include <array>

namespace zeltir::maker {

// A fresh random salt for each make, from the system's own source, each platform its own way.
std::array<std::uint8_t, kAnswerSaltSize> freshSalt();

} // namespace zeltir::maker
