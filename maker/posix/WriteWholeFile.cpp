/*
 * Writes bytes to a file through std::ofstream, replacing any old contents; when the stream fails
 * it removes the partial file and throws FileError with the error lastError gives.
 */
#include "Files.h"

#include <cerrno>
#include <fstream>

namespace zeltir::maker {

void writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    errno = 0;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        const std::error_code error = lastError();
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw FileError(path, error);
    }
}

} // namespace zeltir::maker
