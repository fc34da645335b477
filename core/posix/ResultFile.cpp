#include "ResultFile.h"

#include "ErrnoError.h"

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
            throw ioErrorFromErrno(errno);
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
            throw ioErrorFromErrno(errno);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw IoError(kFileLocked);
        }
        std::this_thread::sleep_for(kLockRetryPause);
    }
    return true;
}

// The last two bytes of a file of the given size, fewer when it is shorter.
std::string lastBytes(int fd, off_t size)
{
    char buffer[2];
    const off_t start = std::max<off_t>(0, size - static_cast<off_t>(sizeof buffer));
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, static_cast<std::size_t>(size - start), start);
        if (got >= 0) {
            return std::string(buffer, static_cast<std::size_t>(got));
        }
        if (errno != EINTR) {
            throw ioErrorFromErrno(errno);
        }
    }
}

void writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw ioErrorFromErrno(errno);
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
    // Read access too, to see how the file ends. A link is never followed, and a pipe or a
    // device is opened without waiting for its other end, so that it can be refused below.
    FileDescriptor file(
        ::open(path.c_str(),
               O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK, 0644));
    if (file.get() < 0) {
        throw ioErrorFromErrno(errno);
    }
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0) {
        throw ioErrorFromErrno(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw IoError(kAccessDenied);
    }
    const bool locked = lockForWriting(file.get(), options.lockWait);

    // Measured under the lock: before it, another writer may still have been appending.
    if (::fstat(file.get(), &status) != 0) {
        throw ioErrorFromErrno(errno);
    }
    const off_t writeStart = status.st_size;
    std::string bytes(lineBreakBefore(lastBytes(file.get(), writeStart)));
    bytes += record;
    try {
        writeAll(file.get(), bytes);
        if (::fsync(file.get()) != 0 && errno != EINVAL) {
            throw ioErrorFromErrno(errno);
        }
    } catch (const IoError&) {
        // Cut back only what this call wrote, and only while no other writer can be appending.
        if (locked) {
            [[maybe_unused]] const int ignored = ::ftruncate(file.get(), writeStart);
        }
        throw;
    }
    file.closeChecked();
}

} // namespace zeltir
