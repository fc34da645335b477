/*
 * Converts UTF-8 text to and from filesystem paths through char8_t strings, which std::filesystem
 * treats as UTF-8.
 */
#include "PathText.h"

namespace zeltir {

std::filesystem::path pathOf(std::string_view utf8)
{
    return std::u8string_view(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size());
}

std::string textOf(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace zeltir
