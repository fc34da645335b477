#include "Windows1251.h"

#include "Unicode.h"

#include <array>

namespace zeltir {
namespace {

// The byte 0x98 stands for no character; it reads as the replacement character.
constexpr char32_t kUndefined = kReplacementCharacter;

// The code points of the bytes 0x80 to 0xbf. The bytes 0xc0 to 0xff are "А" to "я" in order.
constexpr std::array<char32_t, 64> kUpperHalf{
    0x0402,     0x0403, 0x201a, 0x0453, 0x201e, 0x2026, 0x2020, 0x2021, // 0x80
    0x20ac,     0x2030, 0x0409, 0x2039, 0x040a, 0x040c, 0x040b, 0x040f, // 0x88
    0x0452,     0x2018, 0x2019, 0x201c, 0x201d, 0x2022, 0x2013, 0x2014, // 0x90
    kUndefined, 0x2122, 0x0459, 0x203a, 0x045a, 0x045c, 0x045b, 0x045f, // 0x98
    0x00a0,     0x040e, 0x045e, 0x0408, 0x00a4, 0x0490, 0x00a6, 0x00a7, // 0xa0
    0x0401,     0x00a9, 0x0404, 0x00ab, 0x00ac, 0x00ad, 0x00ae, 0x0407, // 0xa8
    0x00b0,     0x00b1, 0x0406, 0x0456, 0x0491, 0x00b5, 0x00b6, 0x00b7, // 0xb0
    0x0451,     0x2116, 0x0454, 0x00bb, 0x0458, 0x0405, 0x0455, 0x0457, // 0xb8
};
constexpr unsigned char kFirstLetterByte = 0xc0;
constexpr char32_t kFirstLetter = 0x0410;
constexpr char32_t kLastLetter = 0x044f;

char32_t codePoint(unsigned char byte)
{
    if (byte < 0x80) {
        return byte;
    }
    if (byte >= kFirstLetterByte) {
        return kFirstLetter + (byte - kFirstLetterByte);
    }
    return kUpperHalf[byte - 0x80];
}

// The byte for a code point, or "?" when the code page lacks it.
char encode(char32_t point)
{
    if (point < 0x80) {
        return static_cast<char>(point);
    }
    if (point >= kFirstLetter && point <= kLastLetter) {
        return static_cast<char>(kFirstLetterByte + (point - kFirstLetter));
    }
    for (std::size_t at = 0; at < kUpperHalf.size(); ++at) {
        if (kUpperHalf[at] == point && point != kUndefined) {
            return static_cast<char>(0x80 + at);
        }
    }
    return '?';
}

} // namespace

std::string toWindows1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character character = decodeUtf8(utf8, at);
        out += character.wellFormed ? encode(character.point) : '?';
        at += character.length;
    }
    return out;
}

std::string fromWindows1251(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        appendUtf8(out, codePoint(static_cast<unsigned char>(byte)));
    }
    return out;
}

} // namespace zeltir
