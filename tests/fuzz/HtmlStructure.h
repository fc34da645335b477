#pragma once

#include <string>
#include <string_view>

namespace zeltir::testing {

// What is wrong with the structure of the standings page, or "": every tag closed in order,
// every attribute quoted, every text escaped with the five entities the page uses and free of
// the control characters HTML does not allow; the style sheet is the page's own and is passed
// over.
std::string pageStructureViolation(std::string_view page);

// Page text with the five entities undone.
std::string unescaped(std::string_view text);

} // namespace zeltir::testing
