#include "OwnFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zeltir {

// Opened through the link rather than by its path: the link is the running image itself, even
// when a new package has replaced or removed the file at that path since the program started.
OwnFile::OwnFile() : handle_(::open("/proc/self/exe", O_RDONLY | O_CLOEXEC)) {}

OwnFile::~OwnFile()
{
    unmap();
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

std::optional<std::string_view> OwnFile::view(std::uint64_t offset, std::size_t count)
{
    unmap();
    // A mapping starts on a page.
    const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    const std::uint64_t start = offset - offset % page;
    const auto lead = static_cast<std::size_t>(offset - start);
    void* mapped = ::mmap(nullptr, lead + count, PROT_READ, MAP_PRIVATE, static_cast<int>(handle_),
                          static_cast<off_t>(start));
    if (mapped == MAP_FAILED) {
        return std::nullopt;
    }
    view_ = mapped;
    viewSize_ = lead + count;
    return std::string_view(static_cast<const char*>(mapped) + lead, count);
}

void OwnFile::unmap()
{
    if (view_ != nullptr) {
        ::munmap(view_, viewSize_);
        view_ = nullptr;
    }
}

} // namespace zeltir
