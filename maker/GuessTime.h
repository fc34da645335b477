#pragma once

#include <string>
#include <string_view>

namespace zeltir::maker {

// How long trying every code of the given code's shape takes on an eight-core desktop, in
// Russian ("около 12 ч"): its length in characters over the kinds of character it uses.
std::string guessTime(std::string_view utf8Code);

} // namespace zeltir::maker
