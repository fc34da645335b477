#include "WholeFile.h"

#include <cerrno>
#include <fstream>

namespace zeltir {

std::optional<std::error_code> writeWholeFile(const std::filesystem::path& path,
                                              const std::function<void(std::ostream&)>& write)
{
    // The stream calls leave the system's reason in errno.
    errno = 0;
    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    if (!stream) {
        // Nothing was made, and what stands there (a folder, another's file) is left alone.
        return std::error_code(errno, std::generic_category());
    }
    write(stream);
    stream.close();
    if (stream) {
        return std::nullopt;
    }
    const std::error_code error(errno, std::generic_category());
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return error;
}

} // namespace zeltir
