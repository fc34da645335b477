/*
 * Reads, checks, counts and converts UTF-8 and UTF-16 text on top of decodeUtf8. Each reader here
 * calls it with the byte index of the next sequence, then steps on by the length it reports. The
 * well-formed readers fail at the first bad sequence. nextCharacter and the UTF-16 conversions go
 * on past it, one byte or one replacement at a time.
 */
#include "Unicode.h"

#include <algorithm>

namespace zeltir {

char32_t nextCharacter(std::string_view text, std::size_t& at)
{
    const Utf8Character character = decodeUtf8(text, at);
    // The lead is read before `at` moves. For a bad sequence the caller gets that byte's own
    // value, 0x80 to 0xff, and only one byte is passed, so each byte of the bad sequence comes
    // back on its own.
    const auto lead = static_cast<unsigned char>(text[at]);
    at += character.wellFormed ? character.length : 1;
    return character.wellFormed ? character.point : lead;
}

bool isWellFormedUtf8(std::string_view text)
{
    for (std::size_t at = 0; at < text.size();) {
        // ASCII bytes skip the decoder.
        if (static_cast<unsigned char>(text[at]) < 0x80) {
            ++at;
            continue;
        }
        const Utf8Character character = decodeUtf8(text, at);
        if (!character.wellFormed) {
            return false;
        }
        at += character.length;
    }
    return true;
}

std::optional<std::u32string> codePoints(std::string_view utf8)
{
    std::u32string points;
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character character = decodeUtf8(utf8, at);
        if (!character.wellFormed) {
            return std::nullopt;
        }
        points.push_back(character.point);
        at += character.length;
    }
    return points;
}

std::size_t characterCount(std::string_view utf8)
{
    // Every character of well-formed text has one byte that is no continuation byte.
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        // For example "Ж!", bytes d0 96 21, counts d0 and 21 but not the continuation byte 96,
        // giving 2.
        return (static_cast<unsigned char>(c) & 0xc0) != 0x80;
    }));
}

std::size_t lengthBeforeCutCharacter(std::string_view utf8)
{
    // A cut sequence is at most three bytes, the lead among them.
    for (std::size_t back = std::min<std::size_t>(3, utf8.size()); back > 0; --back) {
        const std::size_t at = utf8.size() - back;
        // Only a lead byte can start a cut sequence. For "a" then e2 82, back 2 lands on e2, whose
        // sequence ends after 82, so the result is 1.
        if ((static_cast<unsigned char>(utf8[at]) & 0xc0) != 0x80 && decodeUtf8(utf8, at).cut) {
            return at;
        }
    }
    return utf8.size();
}

void appendUtf8(std::string& out, char32_t point)
{
    if (point < 0x80) {
        out += static_cast<char>(point);
    } else if (point < 0x800) {
        out += static_cast<char>(0xc0 | (point >> 6));
        out += static_cast<char>(0x80 | (point & 0x3f));
    } else if (point < 0x10000) {
        out += static_cast<char>(0xe0 | (point >> 12));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (point & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (point >> 18));
        out += static_cast<char>(0x80 | ((point >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((point >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (point & 0x3f));
    }
}

std::u16string utf16OfUtf8(std::string_view utf8)
{
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character character = decodeUtf8(utf8, at);
        // A bad sequence decodes as U+FFFD, which is below 0x10000, so each maximal subpart gives
        // one unit.
        if (character.point < 0x10000) {
            out += static_cast<char16_t>(character.point);
        } else {
            const char32_t above = character.point - 0x10000;
            // For example U+1F600 gives above 0xf600, so the pair d83d de00.
            out += static_cast<char16_t>(0xd800 + (above >> 10));
            out += static_cast<char16_t>(0xdc00 + (above & 0x3ff));
        }
        at += character.length;
    }
    return out;
}

std::string utf8OfUtf16(std::u16string_view utf16)
{
    std::string out;
    out.reserve(utf16.size() * 3);
    for (std::size_t at = 0; at < utf16.size(); ++at) {
        const char32_t unit = utf16[at];
        const bool high = unit >= 0xd800 && unit <= 0xdbff;
        const bool lowNext =
            high && at + 1 < utf16.size() && utf16[at + 1] >= 0xdc00 && utf16[at + 1] <= 0xdfff;
        if (lowNext) {
            // The prefix increment consumes the low unit; d83d de00 gives back 0x1f600.
            appendUtf8(out, 0x10000 + ((unit - 0xd800) << 10) + (utf16[++at] - 0xdc00));
        } else if (unit >= 0xd800 && unit <= 0xdfff) {
            appendUtf8(out, kReplacementCharacter);
        } else {
            appendUtf8(out, unit);
        }
    }
    return out;
}

} // namespace zeltir
