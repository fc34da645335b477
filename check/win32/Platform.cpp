/*
 * Supplies the Win32 facts and actions the check needs: who runs it, the system's version and
 * whether it is supported, whether a folder is on the network or is the Desktop or Documents,
 * where the contest program lies and how to run it. Known folders are looked up through the shell
 * and compared by filesystem identity, not by text. runProgram builds a command line the C runtime
 * splits back into the same arguments and waits a bounded time for the child.
 */
#include "Platform.h"

#include "ProgramNames.h"
#include "Utf16.h"

#include <shlobj.h>
#include <windows.h>

namespace zeltir::check {
namespace {

namespace fs = std::filesystem;

fs::path knownFolder(REFKNOWNFOLDERID id)
{
    PWSTR path = nullptr;
    fs::path folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, 0, nullptr, &path))) {
        folder = path;
    }
    // The shell may leave a buffer to free even on failure and CoTaskMemFree accepts null, so it
    // is freed in both cases; a failed lookup yields an empty path.
    CoTaskMemFree(path);
    return folder;
}

bool sameFolder(const fs::path& a, const fs::path& b)
{
    std::error_code error;
    // An empty b, from a failed lookup, never matches; the error-code overload gives false instead
    // of throwing when a path is missing.
    return !b.empty() && fs::equivalent(a, b, error);
}

// One argument as the C runtime's command line parser reads it back.
std::wstring quoted(const std::wstring& argument)
{
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows; then they are doubled and one more
        // escapes the quote, so x\"y becomes "x\\\"y".
        text.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(backslashes * 2, L'\\');
    return text + L"\"";
}

struct VersionName
{
    DWORD major;
    DWORD minor;
    const char* name;
};

} // namespace

Who whoRuns()
{
    wchar_t pc[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD pcLength = MAX_COMPUTERNAME_LENGTH + 1;
    GetComputerNameW(pc, &pcLength);
    wchar_t account[257] = {};
    // 257 is UNLEN plus the terminator.
    DWORD accountLength = 257;
    GetUserNameW(account, &accountLength);
    return {win32::narrow(pc), win32::narrow(account)};
}

SystemFacts systemFacts()
{
    // The version the system reports to a program that declares none: RtlGetVersion's.
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof version;
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    // Looked up at run time; if it is not found the fields stay zero and the name reads 0.0.
    if (const auto get = reinterpret_cast<GetVersion>(reinterpret_cast<void*>(
            GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")))) {
        get(&version);
    }
    constexpr VersionName kNames[] = {
        {6, 0, "Vista"}, {6, 1, "7"}, {6, 2, "8"}, {6, 3, "8.1"}, {10, 0, "10"}};
    std::string name =
        std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion);
    for (const VersionName& known : kNames) {
        if (known.major == version.dwMajorVersion && known.minor == version.dwMinorVersion) {
            name = known.name;
        }
    }
    // Windows 11 still reports 10.0 and is told apart only by build 22000 or later.
    if (version.dwMajorVersion == 10 && version.dwBuildNumber >= 22000) {
        name = "11";
    }
    std::string text = "Windows " + name;
    if (version.wServicePackMajor > 0) {
        text += " SP" + std::to_string(version.wServicePackMajor);
    }
    text += " (сборка " + std::to_string(version.dwBuildNumber) + ")";
    // Windows 7 SP1 or later: 6.1 with service pack 1 passes, 6.1 without one and 6.0 fail, any
    // 10.x passes.
    const bool supported = version.dwMajorVersion > 6 ||
                           (version.dwMajorVersion == 6 &&
                            (version.dwMinorVersion > 1 ||
                             (version.dwMinorVersion == 1 && version.wServicePackMajor >= 1)));
    return {text, supported};
}

bool isNetworkFolder(const fs::path& folder)
{
    std::error_code error;
    const std::wstring full = fs::absolute(folder, error).wstring();
    // A UNC path such as \\server\share counts as network without asking the volume.
    if (full.starts_with(L"\\\\")) {
        return true;
    }
    wchar_t root[MAX_PATH] = {};
    // Otherwise the path's volume root, such as a mapped drive, is asked for its type; a failed
    // lookup gives false.
    return GetVolumePathNameW(full.c_str(), root, MAX_PATH) && GetDriveTypeW(root) == DRIVE_REMOTE;
}

FolderFacts::Kind folderKind(const fs::path& folder)
{
    if (sameFolder(folder, knownFolder(FOLDERID_Desktop))) {
        return FolderFacts::Kind::Desktop;
    }
    if (sameFolder(folder, knownFolder(FOLDERID_Documents))) {
        return FolderFacts::Kind::Documents;
    }
    return FolderFacts::Kind::Plain;
}

bool contestProgramBelongsInFolder()
{
    return true;
}

fs::path contestProgram(const fs::path& folder)
{
    return folder / contestProgramName();
}

int runProgram(const fs::path& program, const std::vector<std::string>& arguments)
{
    std::wstring commandLine = quoted(program.wstring());
    for (const std::string& argument : arguments) {
        commandLine += L" " + quoted(win32::widen(argument));
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // The program path also goes in as the application name, so no search is made; CreateProcessW
    // may write into the command line, hence the writable buffer.
    if (!CreateProcessW(program.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                        CREATE_NO_WINDOW, nullptr, nullptr, &startup, &process)) {
        return -1;
    }
    CloseHandle(process.hThread);
    DWORD code = static_cast<DWORD>(-1);
    // The child gets 60 seconds; on timeout or an unreadable exit code it is terminated and -1 is
    // returned, as for a failed start.
    if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0 ||
        !GetExitCodeProcess(process.hProcess, &code)) {
        TerminateProcess(process.hProcess, 1);
        code = static_cast<DWORD>(-1);
    }
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

} // namespace zeltir::check
