#pragma once

#include "PathText.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace zeltir::maker {

// Paths as the maker's UTF-8 texts, on every platform.
using zeltir::pathOf;
using zeltir::textOf;

// A file the maker could not read or write: what() is the system's reason in Russian ("нет места
// на диске", "нет доступа"), file() the file's UTF-8 path.
class FileError : public std::runtime_error
{
  public:
    FileError(const std::filesystem::path& file, std::error_code error);

    const std::string& file() const { return file_; }
    std::error_code code() const { return code_; }

  private:
    std::string file_;
    std::error_code code_;
};

// The whole file. Throws FileError when it cannot be read, a folder in its place included.
std::string readWholeFile(const std::filesystem::path& path);
// Its first count bytes, or all of it when it is shorter; throws as readWholeFile does.
std::string readFileStart(const std::filesystem::path& path, std::size_t count);

// Writes a new file of these bytes, replacing any there. Throws FileError, having removed what it
// wrote, when it cannot, with the system's own reason (a full disk's on Windows too).
void writeWholeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace zeltir::maker
