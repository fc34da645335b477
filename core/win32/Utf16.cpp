#include "Utf16.h"

#include "Unicode.h"

namespace zeltir::win32 {

// On Windows a wchar_t is a UTF-16 code unit.
static_assert(sizeof(wchar_t) == sizeof(char16_t));

std::wstring widen(std::string_view utf8)
{
    const std::u16string utf16 = utf16OfUtf8(utf8);
    return {utf16.begin(), utf16.end()};
}

std::string narrow(std::wstring_view utf16)
{
    return utf8OfUtf16(std::u16string(utf16.begin(), utf16.end()));
}

} // namespace zeltir::win32
