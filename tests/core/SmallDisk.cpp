/*
 * Gives a test a tiny filesystem it can fill, make read-only or free again. The constructor enters
 * a new mount namespace, makes the root mount recursively private, and mounts a tmpfs of the given
 * size on the folder. On any failure it keeps errno's text in whyNot_ and leaves mounted_ false.
 * The destructor unmounts only what was mounted.
 */
#include "SmallDisk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zeltir::testing {

SmallDisk::SmallDisk(std::filesystem::path folder, int kibibytes) : folder_(std::move(folder))
{
    // For example, 64 KiB gives the tmpfs option "size=64k".
    const std::string size = "size=" + std::to_string(kibibytes) + "k";
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("zeltir-test", folder_.c_str(), "tmpfs", 0, size.c_str()) != 0) {
        whyNot_ = std::string("cannot mount a small tmpfs here (") + std::strerror(errno) +
                  "): a full disk needs a process allowed to mount";
        return;
    }
    mounted_ = true;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH unmounts lazily, so files still open on the disk do not make the unmount fail.
    if (mounted_) {
        ::umount2(folder_.c_str(), MNT_DETACH);
    }
}

bool SmallDisk::fill()
{
    const int fd = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        return false;
    }
    const std::string block(4096, 'f');
    // Writes 4096-byte blocks until a write does not succeed.
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    // errno is saved before close can change it.
    const int error = errno;
    ::close(fd);
    // Only a stop caused by ENOSPC counts as a full disk.
    return error == ENOSPC;
}

bool SmallDisk::makeReadOnly()
{
    return ::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

void SmallDisk::makeRoom()
{
    // Deleting the filler frees all the space fill took.
    std::filesystem::remove(folder_ / "filler");
}

} // namespace zeltir::testing
