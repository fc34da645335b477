#pragma once

#include <cstddef>
#include <string_view>

namespace zeltir::windowset {

// The lower-case form of a letter of the program's code page, Windows-1251: Latin and Cyrillic;
// any other character is its own.
char32_t lowerCase(char32_t letter);

// The character of UTF-8 text that starts at `at`, which then moves past it; a byte that starts
// no well-formed character stands for itself.
char32_t nextCharacter(std::string_view text, std::size_t& at);

} // namespace zeltir::windowset
