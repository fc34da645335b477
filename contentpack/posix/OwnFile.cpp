#include "OwnFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeltir {

OwnFile::OwnFile() : handle_(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC)) {}

OwnFile::~OwnFile()
{
    if (handle_ >= 0) {
        ::close(static_cast<int>(handle_));
    }
}

std::optional<std::uint64_t> OwnFile::size() const
{
    struct stat status
    {
    };
    if (handle_ < 0 || ::fstat(static_cast<int>(handle_), &status) != 0) {
        return std::nullopt;
    }
    return static_cast<std::uint64_t>(status.st_size);
}

std::optional<std::string> OwnFile::read(std::uint64_t offset, std::size_t count) const
{
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(static_cast<int>(handle_), bytes.data() + done, count - done,
                                    static_cast<off_t>(offset + done));
        if (got <= 0) {
            return std::nullopt;
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

} // namespace zeltir
