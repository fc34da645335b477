#pragma once

#include "Unicode.h"

#include <string>
#include <string_view>

namespace zeltir::standings {

// Text decoded to UTF-8; `complete` is false when some bytes had no character and were shown
// as U+FFFD instead.
struct DecodedText
{
    std::string utf8;
    bool complete = true;
};

// Windows-1251 to UTF-8. The code page leaves byte 0x98 without a character.
DecodedText fromWindows1251(std::string_view bytes);

// Windows-1251 to UTF-8 in `buffer`, kept from call to call so that decoding line after line
// allocates nothing; returns the text, which lasts until the next call. 0x98 becomes U+FFFD.
std::string_view decodeWindows1251(std::string_view bytes, std::string& buffer);

// Writes the UTF-8 of Windows-1251 `bytes` at `out`, which has room for three bytes a byte and
// one more; returns the end of what it wrote.
char* writeWindows1251AsUtf8(std::string_view bytes, char* out);

bool isAscii(std::string_view bytes);

// Whether bytes are well-formed UTF-8 is zeltir::isWellFormedUtf8. Text the contest program
// writes is not, unless it is plain ASCII: its Cyrillic letters in Windows-1251 never form UTF-8
// sequences.

// The length in bytes of the control character that UTF-8 text starts with (C0, DEL, or C1:
// U+0080 to U+009F), or 0 when it starts with another character or is empty.
std::size_t controlCharacterLength(std::string_view utf8);

} // namespace zeltir::standings
