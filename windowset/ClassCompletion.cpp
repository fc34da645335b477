#include "ClassCompletion.h"

#include "LetterCase.h"
#include "Unicode.h"

namespace zeltir::windowset {
namespace {

// Where the item goes on after its first characters, which are the text's but for letter case;
// npos when it does not begin with the text.
std::size_t afterPrefix(std::string_view item, std::string_view text)
{
    std::size_t inItem = 0;
    std::size_t inText = 0;
    while (inText < text.size()) {
        if (inItem >= item.size() ||
            lowerCase(nextCharacter(item, inItem)) != lowerCase(nextCharacter(text, inText))) {
            return std::string_view::npos;
        }
    }
    return inItem;
}

} // namespace

std::string classCompletion(std::span<const std::string> items, std::string_view text)
{
    if (text.empty()) {
        return {};
    }
    for (const std::string& item : items) {
        if (const std::size_t rest = afterPrefix(item, text); rest != std::string_view::npos) {
            return item.substr(rest);
        }
    }
    return {};
}

} // namespace zeltir::windowset
