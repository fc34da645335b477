/*
 * Maps single code points to lower case for the Latin A–Z, the Russian А–Я, the Ѐ–Џ block and Ґ,
 * and tells Russian letters' case, counting Ё and ё. Other code points pass through unchanged.
 */
#include "LetterCase.h"

namespace zeltir {

char32_t lowerCase(char32_t letter)
{
    if ((letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я')) {
        // 'А' (0x410) plus 0x20 is 'а' (0x430), the same offset as in ASCII.
        return letter + 0x20;
    }
    if (letter >= U'Ѐ' && letter <= U'Џ') {
        // This block sits 0x50 below its lower case: Ё (0x401) maps to ё (0x451).
        return letter + 0x50;
    }
    return letter == U'Ґ' ? U'ґ' : letter;
}

std::string asciiLowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

bool isCyrillicLower(char32_t c)
{
    return (c >= U'а' && c <= U'я') || c == U'ё';
}

bool isCyrillicUpper(char32_t c)
{
    return (c >= U'А' && c <= U'Я') || c == U'Ё';
}

} // namespace zeltir
