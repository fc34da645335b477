#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zeltir::maker {

// Paths as the maker's UTF-8 texts, on every platform.
std::filesystem::path pathOf(std::string_view utf8);
std::string textOf(const std::filesystem::path& path);

// The whole file, or nothing when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& path);

// Writes the file whole or not at all: into a file beside it, then renamed over it. Throws
// std::runtime_error, in Russian, when it cannot.
void writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

// The running program's own file, each platform its own way.
std::filesystem::path ownExecutable();

// The contest program's file name on this platform: "zeltir" or "zeltir.exe".
std::string_view contestProgramName();

} // namespace zeltir::maker
