#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zeltir::maker {

// Texts shorter than this are not looked for: short numbers stand in any bytes by chance, and fall
// to a guesser in seconds anyway.
inline constexpr std::size_t kShortestSecret = 4;

// The byte strings a text takes in a program file: UTF-8, Windows-1251 (the program's own code
// page) and UTF-16 (Windows' texts), each once.
std::vector<std::string> encodingsOf(std::string_view utf8);

// Whether the bytes hold the text in any of those encodings.
bool holdsText(std::string_view bytes, std::string_view utf8);

// Where in the bytes, at or after `from`, the first of the encoded texts stands, and its length;
// the bytes' size and 0 when none does.
struct TextAt
{
    std::size_t at;
    std::size_t size;
};
TextAt findAny(std::string_view bytes, const std::vector<std::string>& encoded,
               std::size_t from = 0);

} // namespace zeltir::maker
