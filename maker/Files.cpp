#include "Files.h"

#include "WholeFile.h"

#include <cerrno>
#include <fstream>
#include <iterator>

namespace zeltir::maker {

namespace fs = std::filesystem;

namespace {

std::string reasonOf(std::error_code error)
{
    if (error == std::errc::no_space_on_device || error == std::errc::file_too_large) {
        return "нет места на диске";
    }
    if (error == std::errc::permission_denied || error == std::errc::operation_not_permitted ||
        error == std::errc::read_only_file_system) {
        return "нет доступа";
    }
    if (error == std::errc::text_file_busy) {
        return "программа запущена: закройте её и сделайте программу снова";
    }
    if (error == std::errc::device_or_resource_busy) {
        return "файл открыт в другой программе: закройте её";
    }
    if (error == std::errc::is_a_directory) {
        return "это папка, а не файл";
    }
    if (error == std::errc::no_such_file_or_directory) {
        return "нет такого файла";
    }
    return error.message();
}

std::error_code lastError()
{
    return {errno != 0 ? errno : EIO, std::generic_category()};
}

std::ifstream openToRead(const fs::path& path)
{
    std::error_code error;
    // A stream would open a folder and fail only at its first read.
    if (fs::is_directory(path, error)) {
        throw FileError(path, std::make_error_code(std::errc::is_a_directory));
    }
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw FileError(path, lastError());
    }
    return file;
}

} // namespace

FileError::FileError(const fs::path& file, std::error_code error)
    : std::runtime_error(reasonOf(error)), file_(textOf(file)), code_(error)
{
}

std::string readWholeFile(const fs::path& path)
{
    std::ifstream file = openToRead(path);
    // Read at its size in one piece: a string grown as it is read would take up to twice it.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0);
    std::string bytes(size > 0 ? static_cast<std::size_t>(size) : 0, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    // Whatever came after the size it had (a file still being written).
    bytes.append(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    if (file.bad()) {
        throw FileError(path, lastError());
    }
    return bytes;
}

std::string readFileStart(const fs::path& path, std::size_t count)
{
    std::ifstream file = openToRead(path);
    std::string bytes(count, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(count));
    if (file.bad()) {
        throw FileError(path, lastError());
    }
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

void writeWholeFile(const fs::path& path, std::string_view bytes)
{
    const std::optional<std::error_code> failure =
        zeltir::writeWholeFile(path, [&](std::ostream& out) {
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        });
    if (failure) {
        // A failure that left no reason is an I/O error.
        throw FileError(path, *failure ? *failure : std::error_code(EIO, std::generic_category()));
    }
}

} // namespace zeltir::maker
