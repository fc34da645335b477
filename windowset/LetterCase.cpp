/*
 * Lower-cases Latin and Cyrillic letters by fixed code-point offsets, and decodes UTF-8 one
 * character at a time, passing malformed bytes through as themselves.
 */
#include "LetterCase.h"

namespace zeltir::windowset {

char32_t lowerCase(char32_t letter)
{
    if ((letter >= U'A' && letter <= U'Z') || (letter >= U'А' && letter <= U'Я')) {
        // Both ranges shift by 0x20, so U+042F Я becomes U+044F я.
        return letter + 0x20;
    }
    if (letter >= U'Ѐ' && letter <= U'Џ') {
        return letter + 0x50;
    }
    return letter == U'Ґ' ? U'ґ' : letter;
}

char32_t nextCharacter(std::string_view text, std::size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (following == 0) {
        return lead;
    }
    char32_t character = lead & (0x3F >> following);
    std::size_t end = at;
    for (int part = 0; part < following; ++part, ++end) {
        if (end >= text.size() || (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) {
            // Here `at` stays one past the lead byte, so the next call resumes at the byte that
            // broke the sequence.
            return lead;
        }
        // Я is D0 AF: 0xD0 & 0x1F = 0x10, then (0x10 << 6) | 0x2F = 0x42F.
        character = (character << 6) | (static_cast<unsigned char>(text[end]) & 0x3F);
    }
    at = end;
    return character;
}

} // namespace zeltir::windowset
