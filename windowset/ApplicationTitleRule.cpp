#include "ApplicationTitleRule.h"

#include "LetterCase.h"

namespace zeltir::windowset {
namespace {

// Appends a character of one or two UTF-8 bytes, which every letter of Windows-1251 has.
void append(std::string& text, char32_t character)
{
    if (character < 0x80) {
        text += static_cast<char>(character);
    } else {
        text += static_cast<char>(0xC0 | (character >> 6));
        text += static_cast<char>(0x80 | (character & 0x3F));
    }
}

} // namespace

std::string applicationTitle(std::string_view executableName)
{
    const std::string_view name = executableName.substr(0, executableName.find('.'));
    std::string title;
    for (std::size_t at = 0; at < name.size();) {
        const auto lead = static_cast<unsigned char>(name[at]);
        const bool twoBytes = (lead & 0xE0) == 0xC0 && at + 1 < name.size();
        const std::size_t length = twoBytes ? 2 : 1;
        if (at == 0 || (lead >= 0x80 && !twoBytes)) {
            title += name.substr(at, length);
        } else {
            const char32_t character =
                twoBytes ? ((lead & 0x1F) << 6) | (static_cast<unsigned char>(name[at + 1]) & 0x3F)
                         : lead;
            append(title, lowerCase(character));
        }
        at += length;
    }
    return title;
}

} // namespace zeltir::windowset
