#pragma once

#include <string>
#include <string_view>

namespace zeltir {

// What a tool tells about a file, placed as compilers place theirs: "file:line: text", or
// "file: text" for the whole file (line 0).
std::string describeFinding(std::string_view file, int line, std::string_view text);

} // namespace zeltir
