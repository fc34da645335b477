#include "ResultFile.h"

#include "IoError.h"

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
// this one with code 32.
void lockForWriting(int fd, std::chrono::milliseconds wait)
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
            return;
        }
        if (errno != EACCES && errno != EAGAIN) {
            throw IoError::fromErrno(errno);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            throw IoError(kFileLocked);
        }
        std::this_thread::sleep_for(kLockRetryPause);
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
    FileDescriptor file(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644));
    if (file.get() < 0) {
        throw IoError::fromErrno(errno);
    }
    lockForWriting(file.get(), options.lockWait);

    struct stat before
    {
    };
    if (::fstat(file.get(), &before) != 0) {
        throw IoError::fromErrno(errno);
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
