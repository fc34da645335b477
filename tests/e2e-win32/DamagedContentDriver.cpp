// Starts a copy of the built zeltir.exe with one byte of its contest content flipped, from
// outside its process: it must show its message before any contest window exists, and end with
// status 1 once the message is closed.
//
//   damaged_content_driver ZELTIR_EXE
#include "ChildProgram.h"
#include "ControlIds.h"
#include "Utf16.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <windows.h>

namespace {

using zeltir::testing::ChildProgram;
using zeltir::testing::fail;
using zeltir::testing::textOf;

// The last picture's bytes end 52 bytes before the file's end, where the content's trailer starts.
void flipContentByte(const std::filesystem::path& program)
{
    // Only the copy is opened, for reading and writing without truncation, so the built program
    // stays intact.
    std::fstream file(program, std::ios::binary | std::ios::in | std::ios::out);
    // The byte 152 bytes before the end lies 100 bytes before the trailer; in a 10000-byte file it
    // is at offset 9848.
    file.seekg(-(52 + 100), std::ios::end);
    const auto at = file.tellg();
    // XOR with 1 flips the lowest bit, so the byte always changes.
    const char byte = static_cast<char>(file.get() ^ 1);
    file.seekp(at);
    file.put(byte);
    // A failed flush means the copy was not changed, and the check would prove nothing.
    if (!file.flush()) {
        fail("cannot change " + program.string());
    }
}

int formCount(HWND ofProcess)
{
    // A lambda with no captures serves as the EnumWindows callback, so the search state travels
    // through the LPARAM.
    struct Search
    {
        DWORD process;
        int forms;
    } search{0, 0};
    // The box belongs to the child, so its process ID picks out the child's windows.
    GetWindowThreadProcessId(ofProcess, &search.process);
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            // Only windows that carry the form property count as contest windows.
            if (process == search.process && GetPropW(window, zeltir::win32::kFormProperty)) {
                ++search.forms;
            }
            // TRUE keeps the enumeration going over every top-level window.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.forms;
}

void check(const std::filesystem::path& folder)
{
    const std::filesystem::path program = folder / "zeltir.exe";
    flipContentByte(program);
    // The copy runs with its own folder as the working folder.
    const ChildProgram child = ChildProgram::started(
        program.wstring(), L"\"" + program.wstring() + L"\"", folder.wstring());
    HWND box = child.messageBox();
    const std::string message = textOf(GetDlgItem(box, 0xFFFF));
    if (textOf(box) != "zeltir" ||
        message != "Содержимое олимпиады повреждено, программа закрывается.") {
        fail("unexpected message '" + textOf(box) + "': " + message);
    }
    // Counted while the message is still open, so any form made before it is seen.
    if (const int forms = formCount(box); forms != 0) {
        fail(std::to_string(forms) + " contest windows exist beside the message");
    }
    // Posted, so the driver does not block while the child handles the click and exits.
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    if (const DWORD status = child.waitForExit(); status != 1) {
        fail("zeltir.exe ended with status " + std::to_string(status));
    }
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: damaged_content_driver ZELTIR_EXE\n";
        return 2;
    }
    wchar_t temp[MAX_PATH]{};
    GetTempPathW(MAX_PATH, temp);
    // The process ID in the name keeps parallel runs apart; the removal below clears a leftover
    // folder.
    const auto folder =
        std::filesystem::path(temp) / ("zeltir-damaged-" + std::to_string(GetCurrentProcessId()));
    try {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(argv[1], folder / "zeltir.exe");
        check(folder);
        std::filesystem::remove_all(folder);
        std::cout << "ok\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "FAILED: " << error.what() << "\n";
        // The folder is removed on failure as well.
        std::filesystem::remove_all(folder);
        return 1;
    }
}
