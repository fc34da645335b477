#include "ApplicationTitleRule.h"

#include "LetterCase.h"
#include "Unicode.h"

namespace zeltir::windowset {

std::string applicationTitle(std::string_view executableName)
{
    const std::string_view name = executableName.substr(0, executableName.find('.'));
    std::string title;
    for (std::size_t at = 0; at < name.size();) {
        const Utf8Character character = decodeUtf8(name, at);
        // The first character, and bytes that are not UTF-8, stay as they are.
        if (at == 0 || !character.wellFormed) {
            title += name.substr(at, character.length);
        } else {
            appendUtf8(title, lowerCase(character.point));
        }
        at += character.length;
    }
    return title;
}

} // namespace zeltir::windowset
