#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir::testing {

// Feeds one input to the file-name rule, the line builder and the writer, and returns what went
// wrong, or "" when every promise held. The input is the school, names, class, stage label,
// recorded time and finish status, separated by 0xFF bytes (a byte UTF-8 never uses); missing
// fields are empty and the last one takes the rest. `folder` is an empty folder the check may
// write in; it is empty again afterwards.
std::string resultInputViolation(std::string_view input, const std::filesystem::path& folder);

} // namespace zeltir::testing
