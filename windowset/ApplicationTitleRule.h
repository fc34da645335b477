#pragma once

#include <string>
#include <string_view>

namespace zeltir::windowset {

// The caption of messages and of the error report, from the executable's file name (UTF-8,
// without its folder): everything from its first "." on dropped, every letter after the first
// in lower case. The letters are those of the program's code page, Windows-1251: Latin and
// Cyrillic; any other character stays as it is.
std::string applicationTitle(std::string_view executableName);

} // namespace zeltir::windowset
