#include "ResultFile.h"

#include "IoError.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace zeltir {
namespace {

constexpr auto kLockRetryPause = std::chrono::milliseconds(20);

class FileDescriptor
{
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }

    // Closes now and reports the outcome, so a failed close is not lost.
    void closeChecked()
    {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0 && errno != EINTR) {
            throw IoError::fromErrno(errno);
        }
    }

  private:
    int fd_;
};

void checkName(const std::string& fileName)
{
    if (fileName.find('\0') != std::string::npos || fileName.size() > NAME_MAX) {
        throw IoError(kInvalidFileName);
    }
}

// Waits for an exclusive lock on the whole file; another writer that keeps it too long fails
// this one with code 32. False on a share without lock support.
bool lockForWriting(int fd, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    while (::fcntl(fd, F_SETLK, &lock) != 0) {
        if (errno == EINTR) {
            continue;
        }
        if (errno == ENOLCK) {
            // A share without lock support: an O_APPEND write is still the best we can do.
            return false;
        }
        if (errno != EACCES && errno != EAGAIN) {
            throw IoError::fromErrno(errno);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw IoError(kFileLocked);
        }
        std::this_thread::sleep_for(kLockRetryPause);
    }
    return true;
}

// The length of the file up to the end of its last whole line. A writer killed during its write
// (the system may stop a write between pages) leaves a line without its line end behind.
off_t wholeLinesLength(int fd, off_t size)
{
    char buffer[4096];
    off_t end = size;
    while (end > 0) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof buffer));
        const ssize_t got = ::pread(fd, buffer, static_cast<std::size_t>(end - start), start);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            throw IoError::fromErrno(errno);
        }
        for (ssize_t at = got; at > 0; --at) {
            if (buffer[at - 1] == '\n') {
                return start + at;
            }
        }
        end = start;
    }
    return 0;
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw IoError::fromErrno(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

void appendRecord(const ResultFileOptions& options, const std::string& fileName,
                  std::string_view record)
{
    checkName(fileName);
    const std::filesystem::path path = options.folder / fileName;
    // Read access too, to find the end of the last whole line.
    FileDescriptor file(
        ::open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644));
    if (file.get() < 0) {
        throw IoError::fromErrno(errno);
    }
    const bool locked = lockForWriting(file.get(), options.lockWait);

    struct stat before
    {
    };
    if (::fstat(file.get(), &before) != 0) {
        throw IoError::fromErrno(errno);
    }
    // The remains of a killed writer are cut off first, so that the record starts a line. Only
    // under the lock: without it, the unfinished line may be another writer's, still growing.
    if (locked && S_ISREG(before.st_mode)) {
        const off_t whole = wholeLinesLength(file.get(), before.st_size);
        if (whole != before.st_size) {
            if (::ftruncate(file.get(), whole) != 0) {
                throw IoError::fromErrno(errno);
            }
            before.st_size = whole;
        }
    }
    try {
        writeAll(file.get(), record);
        if (::fsync(file.get()) != 0 && errno != EINVAL) {
            throw IoError::fromErrno(errno);
        }
    } catch (const IoError&) {
        // No partial record: cut the file back to what the other writers left.
        if (S_ISREG(before.st_mode)) {
            [[maybe_unused]] const int ignored = ::ftruncate(file.get(), before.st_size);
        }
        throw;
    }
    file.closeChecked();
}

} // namespace zeltir
