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
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int release()
    {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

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
bool lockForWriting(int fd, const ResultFileOptions& options)
{
    const auto deadline = std::chrono::steady_clock::now() + options.lockWait;
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    const auto lockCall = [&] {
        if (options.plantNoLocks) {
            errno = ENOLCK;
            return -1;
        }
        return ::fcntl(fd, F_SETLK, &lock);
    };
    while (lockCall() != 0) {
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

// Opens the file for appending, creating it when it is missing; only a regular file is kept.
FileDescriptor openPlainFile(const ResultFileOptions& options, const std::string& fileName)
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
    return file;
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

// Where this call's own bytes lie in the file, as far as they were written: on a share without
// locks another writer may append between two writes of a record.
struct OwnBytes
{
    off_t start = -1;
    off_t end = -1;
    bool together = true;
};

void writeAll(int fd, std::string_view bytes, OwnBytes& own)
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
        // O_APPEND leaves the offset just past the bytes this write put at the file's end.
        const off_t end = ::lseek(fd, 0, SEEK_CUR);
        if (own.start < 0) {
            own.start = end - written;
        } else if (end - written != own.end) {
            own.together = false;
        }
        own.end = end;
    }
}

// Takes a failed write's bytes back out of the file. Under the lock, back to where the write
// began. Without one, only while this call's bytes lie together at the very end: bytes another
// writer appended after them are never cut (nor, in the moment between the look and the cut,
// can they be told apart: no lock, no promise).
void cutBack(int fd, bool locked, off_t writeStart, const OwnBytes& own)
{
    if (locked) {
        [[maybe_unused]] const int ignored = ::ftruncate(fd, writeStart);
        return;
    }
    struct stat status
    {
    };
    if (own.start >= 0 && own.together && ::fstat(fd, &status) == 0 && status.st_size == own.end) {
        [[maybe_unused]] const int ignored = ::ftruncate(fd, own.start);
    }
}

} // namespace

void appendRecord(const ResultFileOptions& options, const std::string& fileName,
                  std::string_view record)
{
    FileDescriptor file = openPlainFile(options, fileName);
    const bool locked = lockForWriting(file.get(), options);

    // Measured under the lock: before it, another writer may still have been appending.
    struct stat status
    {
    };
    if (::fstat(file.get(), &status) != 0) {
        throw ioErrorFromErrno(errno);
    }
    const off_t writeStart = status.st_size;
    std::string bytes(lineBreakBefore(lastBytes(file.get(), writeStart)));
    bytes += record;
    OwnBytes own;
    try {
        writeAll(file.get(), bytes, own);
        if (::fsync(file.get()) != 0 && errno != EINVAL) {
            throw ioErrorFromErrno(errno);
        }
    } catch (const IoError&) {
        cutBack(file.get(), locked, writeStart, own);
        throw;
    }
    file.closeChecked();
}

HeldResultFile::HeldResultFile(const ResultFileOptions& options, const std::string& fileName)
{
    FileDescriptor file = openPlainFile(options, fileName);
    locked_ = lockForWriting(file.get(), options);
    handle_ = file.release();
}

HeldResultFile::~HeldResultFile()
{
    ::close(static_cast<int>(handle_));
}

} // namespace zeltir
