// zeltir-standings.exe started as Explorer starts it: with a folder dropped on its icon, by a
// double-click in a folder of result files, and with one clean file dropped. Each time the
// table and the page must be written beside the result files, the page opened in the browser
// and anything unread shown in one message box, which the driver reads and closes. Then the
// same program run in a console, which must show just the text it writes to a file.
//
//   standings_explorer_driver TOOL FIXTURES     FIXTURES holds contest/ and expected/
//   standings_explorer_driver --record LOG PAGE the browser the driver puts in place for the
//                                               test: writes PAGE into LOG
#include "ChildProgram.h"
#include "TempFolder.h"
#include "Utf16.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using zeltir::testing::ChildProgram;
using zeltir::testing::fail;
using zeltir::testing::fileText;
using zeltir::testing::textOf;
using zeltir::testing::waitFor;
using zeltir::win32::narrow;

constexpr const wchar_t* kPageType = L"ZeltirTest.Page";

void setDefault(const std::wstring& key, const std::wstring& value)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                        &opened, nullptr) != ERROR_SUCCESS) {
        fail("cannot write the registry key " + narrow(key));
    }
    RegSetValueExW(opened, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
}

// Pages open in this driver's recorder while it lives. Wine reads the classes of files from the
// machine's part of the registry only.
class RecordingBrowser
{
  public:
    explicit RecordingBrowser(const fs::path& log) : log_(log)
    {
        wchar_t self[MAX_PATH]{};
        GetModuleFileNameW(nullptr, self, MAX_PATH);
        setDefault(L"Software\\Classes\\.html", kPageType);
        setDefault(std::wstring(L"Software\\Classes\\") + kPageType + L"\\shell\\open\\command",
                   L"\"" + std::wstring(self) + L"\" --record \"" + log.wstring() + L"\" \"%1\"");
    }
    ~RecordingBrowser()
    {
        RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\.html");
        RegDeleteTreeW(HKEY_LOCAL_MACHINE,
                       (std::wstring(L"Software\\Classes\\") + kPageType).c_str());
    }
    RecordingBrowser(const RecordingBrowser&) = delete;
    RecordingBrowser& operator=(const RecordingBrowser&) = delete;

    // The page opened since the last call, waiting for it.
    std::string openedPage() const
    {
        waitFor("the page to be opened", [&] { return fs::exists(log_); });
        std::string page;
        waitFor("the page's name", [&] { return !(page = fileText(log_)).empty(); });
        fs::remove(log_);
        return page;
    }

  private:
    fs::path log_;
};

struct Start
{
    const char* what;
    std::wstring parameters;
    fs::path workingFolder;
    fs::path resultFolder; // where the table and the page must be written
    std::string box;       // the message expected, or "" for none
    DWORD exitCode;
};

void check(const ChildProgram& program, const Start& start, const RecordingBrowser& browser,
           const std::string& expectedTable)
{
    if (!start.box.empty()) {
        const HWND box = program.messageBox();
        const std::string title = textOf(box);
        const std::string message = textOf(GetDlgItem(box, 0xFFFF));
        PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        if (title != "Зельтир 2013: итоги" || message != start.box) {
            fail("the message box '" + title + "' says:\n" + message + "\nnot:\n" + start.box);
        }
    }
    if (const DWORD exitCode = program.waitForExit(); exitCode != start.exitCode) {
        fail("exit code " + std::to_string(exitCode));
    }
    const fs::path page = start.resultFolder / "standings.html";
    if (const std::string opened = browser.openedPage(); opened != narrow(page.wstring())) {
        fail("opened '" + opened + "', not the page");
    }
    if (fileText(page).find("</table>") == std::string::npos) {
        fail("the page lacks the table");
    }
    const fs::path table = start.resultFolder / "standings.csv";
    if (!expectedTable.empty() && fileText(table) != expectedTable) {
        fail("standings.csv differs from the command line's");
    }
    fs::remove(page);
    fs::remove(table);
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The lines of the console's screen, down to its cursor, without the spaces that fill them.
std::vector<std::string> screenLines(HANDLE screen)
{
    CONSOLE_SCREEN_BUFFER_INFO info{};
    GetConsoleScreenBufferInfo(screen, &info);
    std::vector<std::string> lines;
    for (SHORT row = 0; row < info.dwCursorPosition.Y; ++row) {
        std::wstring line(static_cast<std::size_t>(info.dwSize.X), L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(screen, line.data(), static_cast<DWORD>(line.size()), {0, row},
                                    &read);
        line.erase(line.find_last_not_of(L' ') + 1);
        lines.push_back(narrow(line));
    }
    return lines;
}

// Run from a console whose code page is the DOS one of Russian Windows, the program must show
// the letters of the very text it writes to a file.
void checkConsole(const fs::path& tool, const fs::path& folder)
{
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    const std::wstring commandLine = L"\"" + tool.wstring() + L"\" res_loc_.txt";
    const fs::path file = folder / "table.txt";
    const HANDLE output = CreateFileW(file.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited,
                                      CREATE_ALWAYS, 0, nullptr);
    ChildProgram::started(tool.wstring(), commandLine, folder.wstring(), output).waitForExit();
    CloseHandle(output);
    const std::vector<std::string> expected = linesOf(fileText(file));

    // Started by the test without a console of its own to use, the driver makes one.
    FreeConsole();
    if (!AllocConsole()) {
        fail("no console could be made: error " + std::to_string(GetLastError()));
    }
    SetConsoleOutputCP(866);
    const HANDLE screen =
        CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                    &inherited, OPEN_EXISTING, 0, nullptr);
    // Wide enough for the table's lines to stay whole.
    SetConsoleScreenBufferSize(screen, {200, 100});
    ChildProgram::started(tool.wstring(), commandLine, folder.wstring(), screen).waitForExit();
    const std::vector<std::string> shown = screenLines(screen);
    CloseHandle(screen);
    FreeConsole();
    if (shown != expected || expected.size() < 3) {
        std::string screenText;
        for (const std::string& line : shown) {
            screenText += line + "\n";
        }
        fail("the console shows:\n" + screenText + "not:\n" + fileText(file));
    }
}

int drive(const fs::path& tool, const fs::path& fixtures)
{
    const zeltir::testing::TempFolder temp;
    const fs::path contest = temp.path() / L"Итоги «Зельтира»";
    fs::create_directory(contest);
    fs::copy(fixtures / "contest", contest);
    const fs::path clean = temp.path() / L"Одна школа";
    fs::create_directory(clean);
    fs::copy_file(fixtures / "contest" / "res_loc_.txt", clean / "res_loc_.txt");
    const RecordingBrowser browser(temp.path() / "opened.txt");

    const std::string box =
        "Таблица мест записана: " + narrow((contest / "standings.html").wstring()) +
        " и standings.csv.\n\nЗамечания (строки и файлы с ошибками в таблицу "
        "не вошли):\n" +
        fileText(fixtures / "expected" / "problems.txt");
    const Start starts[] = {
        {"a folder dropped", L"\"" + contest.wstring() + L"\"", temp.path(), contest, box, 1},
        {"a double-click", L"", contest, contest, box, 1},
        {"a clean file dropped", L"\"" + (clean / "res_loc_.txt").wstring() + L"\"", temp.path(),
         clean, "", 0},
    };
    for (const Start& start : starts) {
        std::cout << start.what << std::endl;
        const ChildProgram program = ChildProgram::openedByExplorer(
            tool.wstring(), start.parameters, start.workingFolder.wstring());
        check(program, start, browser,
              start.resultFolder == contest ? fileText(fixtures / "expected" / "standings.csv")
                                            : "");
    }
    std::cout << "from a console" << std::endl;
    checkConsole(tool, clean);
    std::cout << "ok\n";
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc == 4 && std::wstring(argv[1]) == L"--record") {
        std::ofstream(argv[2], std::ios::binary) << narrow(argv[3]);
        return 0;
    }
    if (argc != 3) {
        std::cerr << "usage: standings_explorer_driver TOOL FIXTURES\n";
        return 2;
    }
    try {
        return drive(fs::absolute(argv[1]), fs::absolute(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << "FAILED: " << error.what() << "\n";
        return 1;
    }
}
