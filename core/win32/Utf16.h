#pragma once

#include <string>
#include <string_view>

namespace zeltir::win32 {

// The program's UTF-8 texts and the system's UTF-16 texts, converted where they meet it. Bytes
// that are not UTF-8, and lone surrogates, become U+FFFD, as the text library converts them.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

} // namespace zeltir::win32
