#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir {

// The programs keep every text, paths included, in UTF-8; a path's own form is UTF-16 on
// Windows. On Linux both are the path's bytes as they are, so a name that is not UTF-8 still
// opens.
std::filesystem::path pathOf(std::string_view utf8);
std::string textOf(const std::filesystem::path& path);

} // namespace zeltir
