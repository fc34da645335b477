// A second process for the Windows result writer's tests:
//
//   hold PATH MILLISECONDS READY_EVENT
//     opens PATH as a reader that lets nobody write it (as an editor or another writer does),
//     sets the named event READY_EVENT, keeps the file that long and exits.
//
//   append FOLDER FILE WORKER COUNT START_EVENT
//     waits for the named event START_EVENT, then appends helperRecord(WORKER, n) for n from 0 to
//     COUNT - 1 to FILE in FOLDER. Exits with 0, or prints the error code and exits with 3.

#include "HelperRecords.h"
#include "IoError.h"
#include "ResultFile.h"

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

int hold(const wchar_t* path, int milliseconds, const wchar_t* readyEvent)
{
    const HANDLE file = ::CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    const HANDLE ready = ::OpenEventW(EVENT_MODIFY_STATE, FALSE, readyEvent);
    if (file == INVALID_HANDLE_VALUE || ready == nullptr) {
        return 1;
    }
    ::SetEvent(ready);
    ::Sleep(static_cast<DWORD>(milliseconds));
    ::CloseHandle(file);
    return 0;
}

int append(const wchar_t* folder, const wchar_t* file, int worker, int count,
           const wchar_t* startEvent)
{
    const HANDLE start = ::OpenEventW(SYNCHRONIZE, FALSE, startEvent);
    if (start == nullptr || ::WaitForSingleObject(start, INFINITE) != WAIT_OBJECT_0) {
        return 1;
    }
    const zeltir::ResultFileOptions options{folder};
    const std::string name = std::filesystem::path(file).string();
    for (int line = 0; line < count; ++line) {
        try {
            zeltir::appendRecord(options, name, zeltir::testing::helperRecord(worker, line));
        } catch (const zeltir::IoError& error) {
            std::printf("E%d\n", error.code());
            return 3;
        }
    }
    return 0;
}

} // namespace

int wmain(int argc, wchar_t** argv)
{
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    if (mode == L"hold" && argc == 5) {
        return hold(argv[2], std::stoi(argv[3]), argv[4]);
    }
    if (mode == L"append" && argc == 7) {
        return append(argv[2], argv[3], std::stoi(argv[4]), std::stoi(argv[5]), argv[6]);
    }
    std::fprintf(stderr, "usage: result_file_helper hold|append ...\n");
    return 2;
}
