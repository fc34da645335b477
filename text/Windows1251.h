#pragma once

#include <string>
#include <string_view>

namespace zeltir {

// The Windows-1251 code page as fixed data, the same on every platform and unable to fail.

// UTF-8 to Windows-1251; characters the code page lacks, and bytes that are not UTF-8, become "?"
// (one for each character, or for each maximal subpart of a sequence not well formed).
std::string toWindows1251(std::string_view utf8);

// Windows-1251 to UTF-8; the one byte the code page leaves undefined (0x98) becomes U+FFFD.
std::string fromWindows1251(std::string_view bytes);

} // namespace zeltir
