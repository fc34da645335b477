#pragma once

#include <string>
#include <string_view>

namespace zeltir {

// The lower-case form of a letter of the program's code page, Windows-1251: Latin and Cyrillic;
// any other character is its own.
char32_t lowerCase(char32_t letter);

// The text with its ASCII letters A to Z in lower case and every other byte as it is.
std::string asciiLowerCase(std::string_view text);

// The Russian letters: а to я with ё, and А to Я with Ё.
bool isCyrillicLower(char32_t c);
bool isCyrillicUpper(char32_t c);

} // namespace zeltir
