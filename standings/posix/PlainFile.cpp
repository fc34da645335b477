#include "PlainFile.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeltir::standings {
namespace {

// Room for this much beyond the file's size, so that lines appended since it was looked at are
// read without growing the buffer.
constexpr std::size_t kReadAhead = std::size_t{1} << 16;

// The kinds of things that are not files, as the reason names them, and as a link's target.
struct KindName
{
    mode_t type;
    std::string_view itself;
    std::string_view linkedTo;
};
constexpr std::array<KindName, 5> kKindNames = {{
    {S_IFDIR, "папка", "папку"},
    {S_IFIFO, "канал (FIFO)", "канал (FIFO)"},
    {S_IFCHR, "устройство", "устройство"},
    {S_IFBLK, "устройство", "устройство"},
    {S_IFSOCK, "сокет", "сокет"},
}};

std::string notAFile(bool link, mode_t mode)
{
    const auto kind = std::find_if(kKindNames.begin(), kKindNames.end(),
                                   [&](const KindName& k) { return (mode & S_IFMT) == k.type; });
    if (kind == kKindNames.end()) {
        return "не прочитан: не обычный файл";
    }
    return link ? "не прочитан: ссылка не на файл, а на " + std::string(kind->linkedTo)
                : notAFileReason(kind->itself);
}

std::string unreadable()
{
    return std::string("файл не читается: ") + std::strerror(errno);
}

// Closes the file whichever way reading it ends.
class Descriptor
{
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }

  private:
    int fd_;
};

} // namespace

std::string readPlainFile(const std::filesystem::path& file, FileBuffer& bytes)
{
    struct stat entry
    {
    };
    if (::lstat(file.c_str(), &entry) != 0) {
        return unreadable();
    }
    const bool link = S_ISLNK(entry.st_mode);
    if (link && ::stat(file.c_str(), &entry) != 0) {
        return "не прочитан: ссылка ведёт в никуда";
    }
    if (!S_ISREG(entry.st_mode)) {
        return notAFile(link, entry.st_mode);
    }
    // Without waiting, in case a pipe or a device took the file's place since it was looked at.
    const Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        return unreadable();
    }
    if (::fstat(fd.get(), &entry) != 0) {
        return unreadable();
    }
    if (!S_ISREG(entry.st_mode)) {
        return notAFile(link, entry.st_mode);
    }

    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(entry.st_size) + kReadAhead);
    for (;;) {
        if (bytes.size() == bytes.capacity()) {
            bytes.reserve(bytes.capacity() * 2);
        }
        const ssize_t got = ::read(fd.get(), bytes.end(), bytes.capacity() - bytes.size());
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return unreadable();
        }
        if (got == 0) {
            break;
        }
        bytes.addRead(static_cast<std::size_t>(got));
    }
    return {};
}

} // namespace zeltir::standings
