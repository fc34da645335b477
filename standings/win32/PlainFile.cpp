/*
 * Reads a whole regular file into a FileBuffer on Windows, giving an empty text on success or the
 * reason it was not read. Folders are refused by their attributes before opening, and pipes and
 * devices by the opened handle's type. The bytes are read up to the size the file had when asked.
 */
#include "PlainFile.h"

#include <system_error>
#include <windows.h>

namespace zeltir::standings {
namespace {

std::string unreadable()
{
    return "файл не читается: " + std::system_category().message(static_cast<int>(GetLastError()));
}

// Closes the file whichever way reading it ends.
class Handle
{
  public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        // A failed open holds INVALID_HANDLE_VALUE, so nothing is closed then.
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }

  private:
    HANDLE handle_;
};

} // namespace

std::string readPlainFile(const std::filesystem::path& file, FileBuffer& bytes)
{
    const DWORD attributes = GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return unreadable();
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return notAFileReason("папка");
    }
    // Others may go on writing the file while it is read; what it held when opened is read.
    const Handle handle(CreateFileW(file.c_str(), GENERIC_READ,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (handle.get() == INVALID_HANDLE_VALUE) {
        return unreadable();
    }
    // The handle's type, not the attributes, tells a pipe or a device from a file on disk.
    switch (GetFileType(handle.get())) {
    case FILE_TYPE_DISK:
        break;
    case FILE_TYPE_PIPE:
        return notAFileReason("канал");
    case FILE_TYPE_CHAR:
        return notAFileReason("устройство");
    default:
        return "не прочитан: не обычный файл";
    }
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle.get(), &size)) {
        return unreadable();
    }
    const auto fileSize = static_cast<std::size_t>(size.QuadPart);
    bytes.clear();
    bytes.reserve(fileSize);
    while (bytes.size() < fileSize) {
        // Each ReadFile asks for at most 2^30 bytes, so a 3 GiB file takes three reads.
        constexpr DWORD kLargestRead = DWORD{1} << 30;
        const std::size_t wanted = fileSize - bytes.size();
        const DWORD asked = wanted > kLargestRead ? kLargestRead : static_cast<DWORD>(wanted);
        DWORD got = 0;
        if (!ReadFile(handle.get(), bytes.end(), asked, &got, nullptr)) {
            return unreadable();
        }
        // A file that shrank after its size was taken ends the loop early, keeping what was read.
        if (got == 0) {
            break;
        }
        bytes.addRead(got);
    }
    return {};
}

} // namespace zeltir::standings
