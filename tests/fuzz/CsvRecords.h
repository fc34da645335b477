#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeltir::testing {

// The records of RFC 4180 text, each ended by CR LF, fields quoted or not; nothing when the text
// is not RFC 4180.
std::optional<std::vector<std::vector<std::string>>> csvRecords(std::string_view text);

} // namespace zeltir::testing
