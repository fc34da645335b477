#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zeltir::standings {

// Reads the whole of `file` into `bytes`, a buffer kept from file to file, when it is a plain
// file or a link to one. Anything else named like a result file (a folder, a pipe, a device, a
// link to one of them or to nothing) is not opened for reading, so reading never blocks or
// follows a link to something that is not a file. Returns why the file was not read, or an
// empty text.
std::string readPlainFile(const std::filesystem::path& file, std::string& bytes);

// The reason for a thing of `kind` ("папка", "устройство" ...) named like a result file.
inline std::string notAFileReason(std::string_view kind)
{
    return "не прочитан: не файл, а " + std::string(kind);
}

} // namespace zeltir::standings
