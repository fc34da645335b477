#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zeltir::windowset {

// What typing at the end of the class field (ComboBox1) appends to its text: the rest of the
// first item of its list that begins with the text, ignoring letter case. The letters typed stay
// as they were typed; the layer selects the appended rest, so that further typing replaces it.
// "" for an empty text, when no item begins with the text, or when the first that does is the
// text itself. Texts are UTF-8.
std::string classCompletion(std::span<const std::string> items, std::string_view text);

} // namespace zeltir::windowset
