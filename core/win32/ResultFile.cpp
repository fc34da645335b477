#include "ResultFile.h"

#include "IoError.h"
#include "Unicode.h"

#include <algorithm>
#include <thread>
#include <windows.h>

namespace zeltir {
namespace {

constexpr auto kSharingRetryPause = std::chrono::milliseconds(20);

// The system's error codes are the contest's: Windows reports 2, 3, 5, 32, 112 … itself.
[[noreturn]] void throwLastError()
{
    throw IoError(static_cast<int>(::GetLastError()));
}

class FileHandle
{
  public:
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle()
    {
        if (handle_ != INVALID_HANDLE_VALUE) {
            ::CloseHandle(handle_);
        }
    }
    FileHandle(FileHandle&& other) noexcept : handle_(other.handle_)
    {
        other.handle_ = INVALID_HANDLE_VALUE;
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    HANDLE release()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        return handle;
    }

    HANDLE get() const { return handle_; }

    // Closes now and reports the outcome, so a failed close is not lost.
    void closeChecked()
    {
        const HANDLE handle = handle_;
        handle_ = INVALID_HANDLE_VALUE;
        if (!::CloseHandle(handle)) {
            throwLastError();
        }
    }

  private:
    HANDLE handle_;
};

// The file's full name in UTF-16, so that a Cyrillic school is right whatever the system's code
// page. A name past the 259-character path limit is refused with the code Windows gives for it.
std::wstring fullPath(const std::filesystem::path& folder, const std::string& fileName)
{
    if (fileName.find('\0') != std::string::npos) {
        throw IoError(kInvalidFileName);
    }
    if (!isWellFormedUtf8(fileName)) {
        throw IoError(kInvalidFileName);
    }
    const std::u16string name = utf16OfUtf8(fileName);
    const std::filesystem::path path = folder / std::wstring(name.begin(), name.end());
    std::wstring full(MAX_PATH, L'\0');
    const DWORD needed =
        ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
    if (needed == 0) {
        throwLastError();
    }
    if (needed >= MAX_PATH) {
        throw IoError(kInvalidFileName);
    }
    full.resize(needed);
    return full;
}

// Opens the file for appending, creating it when it is missing, with a share mode that lets
// other programs read it but not write it: the writer's lock. While another program holds it,
// retries until the wait is over, then fails with code 32.
FileHandle openForAppending(const std::wstring& path, const ResultFileOptions& options)
{
    const auto deadline = std::chrono::steady_clock::now() + options.lockWait;
    // The planted fault of a share without locks: nothing keeps other writers out.
    const DWORD share = options.plantNoLocks ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ;
    for (;;) {
        // Write access as well as append, to cut a failed write back. A reparse point is opened
        // as itself, not followed, so that it can be refused.
        const HANDLE handle = ::CreateFileW(
            path.c_str(), FILE_GENERIC_READ | FILE_APPEND_DATA | FILE_WRITE_DATA, share, nullptr,
            OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle != INVALID_HANDLE_VALUE) {
            return FileHandle(handle);
        }
        if (::GetLastError() != ERROR_SHARING_VIOLATION) {
            throwLastError();
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw IoError(kFileLocked);
        }
        std::this_thread::sleep_for(kSharingRetryPause);
    }
}

// Only a plain file on a disk is written: a device, a folder, a symbolic link or junction, or a
// file marked read-only (which Wine run by root would open) is refused as access denied.
void checkPlainFile(HANDLE file)
{
    if (::GetFileType(file) != FILE_TYPE_DISK) {
        throw IoError(kAccessDenied);
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!::GetFileInformationByHandle(file, &information)) {
        throwLastError();
    }
    constexpr DWORD refused =
        FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_READONLY;
    if ((information.dwFileAttributes & refused) != 0) {
        throw IoError(kAccessDenied);
    }
}

OVERLAPPED at(std::uint64_t offset)
{
    OVERLAPPED position{};
    position.Offset = static_cast<DWORD>(offset);
    position.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return position;
}

// The last two bytes of the file, fewer when it is shorter: what lineBreakBefore() looks at.
std::string lastBytes(HANDLE file, std::uint64_t size)
{
    std::string bytes(static_cast<std::size_t>(std::min<std::uint64_t>(size, 2)), '\0');
    if (bytes.empty()) {
        return bytes;
    }
    DWORD got = 0;
    OVERLAPPED position = at(size - bytes.size());
    if (!::ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &got, &position)) {
        throwLastError();
    }
    bytes.resize(got);
    return bytes;
}

// Writes the bytes at the offset with one write and flushes them to the disk; the system's error,
// or ERROR_SUCCESS.
DWORD writeToDisk(HANDLE file, std::string_view bytes, std::uint64_t offset)
{
    OVERLAPPED position = at(offset);
    DWORD written = 0;
    if (!::WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, &position)) {
        return ::GetLastError();
    }
    if (written != bytes.size()) {
        // A file on a disk is written short only when the disk is full.
        return ERROR_DISK_FULL;
    }
    if (!::FlushFileBuffers(file)) {
        return ::GetLastError();
    }
    return ERROR_SUCCESS;
}

void cutBack(HANDLE file, std::uint64_t size)
{
    FILE_END_OF_FILE_INFO end{};
    end.EndOfFile.QuadPart = static_cast<LONGLONG>(size);
    ::SetFileInformationByHandle(file, FileEndOfFileInfo, &end, sizeof end);
}

} // namespace

void appendRecord(const ResultFileOptions& options, const std::string& fileName,
                  std::string_view record)
{
    FileHandle file = openForAppending(fullPath(options.folder, fileName), options);
    checkPlainFile(file.get());
    LARGE_INTEGER size{};
    if (!::GetFileSizeEx(file.get(), &size)) {
        throwLastError();
    }
    const auto before = static_cast<std::uint64_t>(size.QuadPart);

    // Nothing written before is changed: a last line without its end gets one before the record.
    const std::string bytes =
        std::string(lineBreakBefore(lastBytes(file.get(), before))).append(record);
    // One write of the whole record at the end; no other writer can open the file meanwhile.
    const DWORD error = writeToDisk(file.get(), bytes, before);
    if (error != ERROR_SUCCESS) {
        // No partial record: cut the file back to what it held before this write.
        cutBack(file.get(), before);
        throw IoError(static_cast<int>(error));
    }
    file.closeChecked();
}

HeldResultFile::HeldResultFile(const ResultFileOptions& options, const std::string& fileName)
{
    FileHandle file = openForAppending(fullPath(options.folder, fileName), options);
    checkPlainFile(file.get());
    // The share mode is the lock; Windows gives no sign of a share that ignores it.
    locked_ = true;
    handle_ = reinterpret_cast<std::intptr_t>(file.release());
}

HeldResultFile::~HeldResultFile()
{
    ::CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

} // namespace zeltir
