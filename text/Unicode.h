#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zeltir {

// UTF-8 and UTF-16 as the Unicode standard defines them: a well-formed sequence has no overlong
// form, no surrogate and nothing above U+10FFFF. Every reader of the programs takes that one
// definition from here.

constexpr char32_t kReplacementCharacter = 0xfffd;

// One character read from UTF-8.
struct Utf8Character
{
    char32_t point;     // the character, or U+FFFD when the bytes are not well formed
    std::size_t length; // the bytes it spans, at least 1
    bool wellFormed;
    bool cut; // not well formed only because the text ends inside a sequence begun well
};

// The character that starts at `at` (< text.size()). A sequence that is not well formed spans
// its longest start that could still have been well formed (the standard's "maximal subpart"),
// or its one byte, so that one replacement stands for each. Inline: the standings tool asks it of
// every line it reads.
inline Utf8Character decodeUtf8(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) {
        return {lead, 1, true, false};
    }
    // The lead byte sets the length and the range of the byte after it; the later ones are
    // always 0x80 to 0xbf.
    std::size_t length = 0;
    char32_t point = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        point = lead & 0x1f;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        point = lead & 0x0f;
        low = lead == 0xe0 ? 0xa0 : 0x80;  // below: overlong
        high = lead == 0xed ? 0x9f : 0xbf; // above: surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        point = lead & 0x07;
        low = lead == 0xf0 ? 0x90 : 0x80;  // below: overlong
        high = lead == 0xf4 ? 0x8f : 0xbf; // above: past U+10FFFF
    } else {
        return {kReplacementCharacter, 1, false, false};
    }
    for (std::size_t next = 1; next < length; ++next) {
        if (at + next == text.size()) {
            return {kReplacementCharacter, next, false, true};
        }
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if (byte < low || byte > high) {
            return {kReplacementCharacter, next, false, false};
        }
        point = (point << 6) | (byte & 0x3f);
        low = 0x80;
        high = 0xbf;
    }
    return {point, length, true, false};
}

bool isWellFormedUtf8(std::string_view text);

// The character of the text at `at` (< text.size()), which then moves past it; a byte that starts
// no well-formed character stands for itself, so that text of any bytes can be compared letter
// by letter.
char32_t nextCharacter(std::string_view text, std::size_t& at);

// The characters of well-formed UTF-8, or nothing when it is not well formed.
std::optional<std::u32string> codePoints(std::string_view utf8);

// The number of characters in well-formed UTF-8.
std::size_t characterCount(std::string_view utf8);

// The length of the bytes before a sequence cut at their end (all of them when none is cut).
std::size_t lengthBeforeCutCharacter(std::string_view utf8);

// Appends a character (at most U+10FFFF, no surrogate) in UTF-8.
void appendUtf8(std::string& out, char32_t point);

// UTF-8 to UTF-16 and back; what is not well formed becomes U+FFFD, one for each maximal subpart
// or each lone surrogate.
std::u16string utf16OfUtf8(std::string_view utf8);
std::string utf8OfUtf16(std::u16string_view utf16);

} // namespace zeltir
