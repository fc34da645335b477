#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeltir {

// The contest program the maker carries after its own code, so that it makes a contest wherever
// it is copied, alone or not: the program's bytes (its code and the build's content), then their
// SHA-256 digest, their length and a magic.

// The maker image carrying this program; a program it carried before is replaced.
std::string carryProgram(std::string_view makerImage, std::string_view program);

// The program the maker image carries, a view into the image; nothing when it carries none or
// its bytes do not match their digest.
std::optional<std::string_view> carriedProgram(std::string_view makerImage);

} // namespace zeltir
