/*
 * Writes bytes to a file with the Win32 API, creating it or truncating it and sharing it with no
 * other handle. A failure to open throws at once; a failure to write or to close removes the file,
 * then throws FileError with the Windows error code.
 */
#include "Files.h"

#include <algorithm>
#include <windows.h>

namespace zeltir::maker {

namespace {

// Windows' own code, which the standard library tells apart (a full disk, a denied access).
std::error_code lastWindowsError()
{
    return {static_cast<int>(GetLastError()), std::system_category()};
}

} // namespace

void writeWholeFile(const std::filesystem::path& path, std::string_view bytes)
{
    const HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        throw FileError(path, lastWindowsError());
    }
    std::error_code error;
    for (std::size_t done = 0; done < bytes.size() && !error;) {
        // WriteFile takes a DWORD count, so at most 16 MiB goes per call: 40 MiB is written as 16,
        // 16 and 8.
        const DWORD part = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 24));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data() + done, part, &written, nullptr)) {
            error = lastWindowsError();
        } else if (written == 0) {
            // A write that reports success but moves nothing is treated as a full disk, which also
            // keeps the loop from spinning forever.
            error = std::make_error_code(std::errc::no_space_on_device);
        }
        done += written;
    }
    // A close error is kept only when no write error came first, so the first cause is the one
    // reported.
    if (!CloseHandle(file) && !error) {
        error = lastWindowsError();
    }
    if (error) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw FileError(path, error);
    }
}

} // namespace zeltir::maker
