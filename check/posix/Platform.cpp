/*
 * Answers the system questions on Linux. It takes the host and account names, the os-release name
 * and the filesystem type, finds the desktop and documents folders through user-dirs.dirs, and
 * starts another program with posix_spawn and waits for its exit code. The contest program is
 * taken from the checked folder when it is there, else from beside the check.
 */
#include "Platform.h"

#include "OwnProgram.h"
#include "ProgramNames.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <poll.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zeltir::check {
namespace {

namespace fs = std::filesystem;

std::string home()
{
    const char* home = std::getenv("HOME");
    // With HOME unset the result is empty, and the paths built on it become relative to the
    // working folder.
    return home ? home : "";
}

// A folder of the account's user-dirs.dirs ("XDG_DESKTOP_DIR"), with $HOME put in; the
// fallback under the home folder when it names none.
fs::path userFolder(std::string_view key, std::string_view fallback)
{
    std::ifstream dirs(fs::path(home()) / ".config/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
        // The line must be the key, "=" and at least two more characters.
        // 'XDG_DESKTOP_DIR="$HOME/Рабочий стол"' passes, loses its quotes and gets $HOME replaced.
        if (!line.starts_with(key) || line.size() < key.size() + 3 || line[key.size()] != '=') {
            continue;
        }
        std::string value = line.substr(key.size() + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        if (value.starts_with("$HOME")) {
            // substr(5) drops exactly the five characters of "$HOME".
            value = home() + value.substr(5);
        }
        return value;
    }
    return fs::path(home()) / fallback;
}

bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    // A folder that does not exist gives false through the error code, never a match.
    return fs::equivalent(a, b, error);
}

} // namespace

Who whoRuns()
{
    std::array<char, 256> host{};
    ::gethostname(host.data(), host.size() - 1);
    const passwd* user = ::getpwuid(::getuid());
    // Without a passwd entry the account is the numeric user id.
    return {host.data(), user ? user->pw_name : std::to_string(::getuid())};
}

SystemFacts systemFacts()
{
    std::ifstream release("/etc/os-release");
    std::string line;
    std::string name = "Linux";
    // The last PRETTY_NAME wins; without the file or the line the name stays "Linux". Every Linux
    // counts as supported.
    while (std::getline(release, line)) {
        if (line.starts_with("PRETTY_NAME=")) {
            name = line.substr(12);
            if (name.size() >= 2 && name.front() == '"' && name.back() == '"') {
                name = name.substr(1, name.size() - 2);
            }
        }
    }
    return {name, true};
}

bool isNetworkFolder(const fs::path& folder)
{
    struct statfs status
    {
    };
    // A failed statfs reads as a local folder.
    if (::statfs(folder.c_str(), &status) != 0) {
        return false;
    }
    // NFS, SMB, CIFS, SMB2, AFS, Coda, NCP and 9P.
    constexpr std::array<unsigned long, 8> kNetwork = {
        0x6969, 0x517B, 0xFF534D42, 0xFE534D42, 0x5346414F, 0x73757245, 0x564C, 0x01021997};
    for (const unsigned long type : kNetwork) {
        if (static_cast<unsigned long>(status.f_type) == type) {
            return true;
        }
    }
    return false;
}

FolderFacts::Kind folderKind(const fs::path& folder)
{
    if (sameFolder(folder, userFolder("XDG_DESKTOP_DIR", "Desktop"))) {
        return FolderFacts::Kind::Desktop;
    }
    if (sameFolder(folder, userFolder("XDG_DOCUMENTS_DIR", "Documents"))) {
        return FolderFacts::Kind::Documents;
    }
    return FolderFacts::Kind::Plain;
}

bool contestProgramBelongsInFolder()
{
    // Participants here can start the installed program, so the folder need not hold it.
    return false;
}

fs::path contestProgram(const fs::path& folder)
{
    std::error_code error;
    const fs::path here = folder / contestProgramName();
    return fs::exists(here, error) ? here : ownProgramFile().parent_path() / contestProgramName();
}

int runProgram(const fs::path& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string name = program.string();
    argv.push_back(name.data());
    // Copies give posix_spawn writable strings without touching the caller's. argv starts with the
    // program path and ends with a null.
    std::vector<std::string> copies = arguments;
    for (std::string& argument : copies) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, name.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    // The wait is retried when a signal interrupts it; any other error gives -1.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    // A child ended by a signal gives -1, the same as one that could not be run.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace zeltir::check
