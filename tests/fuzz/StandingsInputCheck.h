#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir::testing {

// The bytes that part one result file from the next in an input of the standings check.
inline constexpr std::string_view kFileBreak{"\xff\x00\xff\x00", 4};

// Feeds one input to the standings tool as result files, through reading, ranking and its three
// outputs, and returns what went wrong, or "" when every promise held. The input is up to eight
// files parted by kFileBreak; each is its school as the file name holds it, up to the first NUL
// byte, then the file's bytes (a part without a NUL in its first 65 bytes is all the file of the
// school ""). `folder` is an empty folder the check may write in; it is empty again afterwards.
std::string standingsInputViolation(std::string_view input, const std::filesystem::path& folder);

} // namespace zeltir::testing
