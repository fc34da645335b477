/*
 * Builds a table of ways to make writing the result file fail. Each entry pairs a school, the
 * expected error code and report text with a function that plants the fault in a folder. A planter
 * returns a PlantedFault, or null when the fault cannot be set up in this environment. A
 * PlantedFault holds an optional mend action that undoes the fault so a retry can succeed, and an
 * optional remove action run in its destructor. regularFiles snapshots the folder, so a test can
 * check which files a failed write touched.
 */
#include "WriteFaults.h"

#include "SmallDisk.h"

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zeltir::testing {
namespace {

namespace fs = std::filesystem;

// The name ResultFileName gives school "12".
const char* const kFile = "res_loc_12.txt";

// Mending deletes whatever was planted at the path.
std::unique_ptr<PlantedFault> removedAgain(const fs::path& path)
{
    return std::make_unique<PlantedFault>([path] { fs::remove(path); });
}

std::unique_ptr<PlantedFault> fullDisk(const fs::path& folder)
{
    // Shared, because both actions hold the same disk.
    auto disk = std::make_shared<SmallDisk>(folder);
    // No mount permission or no full disk means this fault cannot be planted.
    if (!disk->mounted() || !disk->fill()) {
        return nullptr;
    }
    return std::make_unique<PlantedFault>([disk] { disk->makeRoom(); },
                                          [disk]() mutable { disk.reset(); });
}

// Another writer's lock. An open file description's lock conflicts with the writer's own lock
// even in the same process, so no second process is needed.
std::unique_ptr<PlantedFault> lockHeld(const fs::path& folder)
{
    // The zero-initialised flock has start 0 and length 0, so the write lock covers the whole
    // file.
    const int fd = ::open((folder / kFile).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    struct flock lock
    {
    };
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    // F_OFD_SETLK does not wait. If the lock cannot be taken, the fault is not planted.
    if (fd < 0 || ::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
        return nullptr;
    }
    // Closing the descriptor drops the lock, which is how this fault is mended.
    auto release = [fd] { ::close(fd); };
    return std::make_unique<PlantedFault>(release);
}

// A link from the result file to another folder's file of that name, which holds a line.
std::unique_ptr<PlantedFault> plantedLink(const fs::path& folder)
{
    const fs::path elsewhere = folder / "elsewhere";
    fs::create_directory(elsewhere);
    // The other file already holds a line, so a test can see whether it was appended to.
    std::ofstream(elsewhere / kFile, std::ios::binary) << "earlier\r\n";
    fs::create_symlink(elsewhere / kFile, folder / kFile);
    return removedAgain(folder / kFile);
}

std::unique_ptr<PlantedFault> socketFile(const fs::path& folder)
{
    const fs::path path = folder / kFile;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path has a fixed size, and a longer folder path cannot be bound.
    if (path.native().size() >= sizeof address.sun_path) {
        return nullptr;
    }
    // The size check above leaves room for the terminating null.
    std::strcpy(address.sun_path, path.c_str());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        return nullptr;
    }
    // Mending closes the socket and deletes its file, so the name is free again.
    return std::make_unique<PlantedFault>([fd, path] {
        ::close(fd);
        fs::remove(path);
    });
}

std::unique_ptr<PlantedFault> workingFolderIsAFile(const fs::path& folder)
{
    // A regular file now stands where the working folder was.
    fs::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    return std::make_unique<PlantedFault>([folder] {
        // Mending puts back an empty folder.
        fs::remove(folder);
        fs::create_directory(folder);
    });
}

} // namespace

// Either action may be empty.
PlantedFault::PlantedFault(std::function<void()> mend, std::function<void()> remove)
    : mend_(std::move(mend)), remove_(std::move(remove))
{
}

PlantedFault::~PlantedFault()
{
    if (remove_) {
        remove_();
    }
}

bool PlantedFault::mend()
{
    // A fault planted without a mend, such as OverLongName, reports false.
    if (!mend_) {
        return false;
    }
    mend_();
    return true;
}

const std::vector<WriteFault>& writeFaults()
{
    // Built once, on the first call.
    static const std::vector<WriteFault> faults{
        {"FolderInTheFilesPlace", "12", 5, "File access denied.",
         [](const fs::path& folder) {
             // A directory holding the result file's name.
             fs::create_directory(folder / kFile);
             return removedAgain(folder / kFile);
         }},
        {"FullDisk", "12", 112, "I/O error 112.", fullDisk},
        // "res_loc_" and ".txt" take 12 of the 255 bytes a name may have.
        {"OverLongName", std::string(244, '7'), 3, "Invalid filename.",
         [](const fs::path&) { return std::make_unique<PlantedFault>(nullptr); }},
        {"LockHeldTooLong", "12", 32, "I/O error 32.", lockHeld},
        {"PlantedLink", "12", 5, "File access denied.", plantedLink},
        {"Fifo", "12", 5, "File access denied.",
         [](const fs::path& folder) {
             ::mkfifo((folder / kFile).c_str(), 0644);
             // Mending deletes the FIFO, so the file can be created.
             return removedAgain(folder / kFile);
         }},
        {"Socket", "12", 5, "File access denied.", socketFile},
        {"WorkingFolderIsAFile", "12", 2, "File not found.", workingFolderIsAFile},
    };
    return faults;
}

// Maps the path of each non-empty regular file under the folder to its bytes. With the error_code
// overloads, a missing or unreadable folder gives an empty or partial map instead of an exception.
std::map<fs::path, std::string> regularFiles(const fs::path& folder)
{
    std::map<fs::path, std::string> files;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(folder, error);
         it != fs::recursive_directory_iterator(); it.increment(error)) {
        // is_regular_file follows symlinks, so the is_symlink check is what keeps a planted link
        // from being read as its target.
        if (it->is_regular_file() && !it->is_symlink() && it->file_size() > 0) {
            std::ifstream file(it->path(), std::ios::binary);
            files[it->path()] = {std::istreambuf_iterator<char>(file), {}};
        }
    }
    return files;
}

} // namespace zeltir::testing
