#include "ResultLine.h"

#include <windows.h>

namespace zeltir {

std::string toWindows1251(std::string_view utf8)
{
    if (utf8.empty()) {
        return {};
    }
    // Bytes that are not UTF-8 become U+FFFD, which the code page lacks as well.
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), static_cast<int>(wide.size()));
    // No best fit: a character the code page lacks is "?", never a look-alike letter.
    const int wideSize = static_cast<int>(wide.size());
    std::string out(
        static_cast<std::size_t>(WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(),
                                                     wideSize, nullptr, 0, "?", nullptr)),
        '\0');
    WideCharToMultiByte(1251, WC_NO_BEST_FIT_CHARS, wide.data(), wideSize, out.data(),
                        static_cast<int>(out.size()), "?", nullptr);
    return out;
}

} // namespace zeltir
