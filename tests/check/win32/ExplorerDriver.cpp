// zeltir-check.exe started each way README.txt tells: double-clicked in the result folder, as
// Explorer starts it, beside the build's zeltir.exe (opened by the default code), beside none,
// and beside a damaged one; and from a console with the folder. Each time the window (the
// message box) or the console says the verdict first, the folder gets one report line, and no
// probe is left.
//
//   check_explorer_driver CHECK ZELTIR
#include "CheckWindowIds.h"
#include "ChildProgram.h"
#include "TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using zeltir::check::kCloseId;
using zeltir::check::kFingerprintId;
using zeltir::check::kLinesId;
using zeltir::check::kNoteId;
using zeltir::check::kVerdictId;
using zeltir::testing::ChildProgram;
using zeltir::testing::fail;

// One double-click case: the label printed before it runs, which zeltir.exe its folder gets, and
// the pieces the window's text must contain.
struct Start
{
    const char* what;
    const char* program; // what zeltir.exe the folder holds: "build", "damaged" or "none"
    std::vector<std::string> says;
};

// Order is not checked; each piece missing from the text is passed to fail together with the whole
// text.
void expectSaid(const std::string& text, const std::vector<std::string>& pieces)
{
    for (const std::string& piece : pieces) {
        if (text.find(piece) == std::string::npos) {
            fail("the check says:\n" + text + "\nwithout: " + piece);
        }
    }
}

// Exactly one '\n' plus a final \r\n means the run appended one whole line; any .probe file left
// in the folder also fails the run.
void expectOneReportLineAndNoProbe(const fs::path& folder)
{
    const std::string report = zeltir::testing::fileText(folder / "zeltir-check.txt");
    if (std::count(report.begin(), report.end(), '\n') != 1 || !report.ends_with("\r\n")) {
        fail("the report is not one line: " + report);
    }
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == ".probe") {
            fail("a probe was left behind");
        }
    }
}

// The folder is created even for "none", so the check always has a folder to start in.
void placeProgram(const fs::path& folder, const fs::path& zeltir, const std::string& kind)
{
    fs::create_directories(folder);
    if (kind == "none") {
        return;
    }
    fs::copy_file(zeltir, folder / "zeltir.exe");
    if (kind == "damaged") {
        // Opening with both in and out keeps the copied bytes instead of truncating the file; only
        // the one byte 200 bytes before the end is overwritten.
        std::fstream file(folder / "zeltir.exe", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(-200, std::ios::end);
        file.put('\x55');
    }
}

// The window's control's text, once the clock check is done.
std::string finishedText(HWND window, int id)
{
    // Polls until the verdict control no longer starts with Идёт, the text it holds while the
    // clock check is still running.
    zeltir::testing::waitFor("the check to finish", [window] {
        return !zeltir::testing::textOf(GetDlgItem(window, kVerdictId)).starts_with("Идёт");
    });
    return zeltir::testing::textOf(GetDlgItem(window, id));
}

void doubleClicked(const fs::path& check, const fs::path& folder, const Start& start)
{
    // No arguments and the result folder as working folder, so the check opens its window, as an
    // empty call parses to Window.
    const ChildProgram program =
        ChildProgram::openedByExplorer(check.wstring(), L"", folder.wstring());
    // The window is found by its title text.
    const HWND window = program.window("the check's window", [](HWND window) {
        return zeltir::testing::textOf(window) == "Проверка ПК перед зельтиром";
    });
    // The lines are there while the clock runs, the verdict and the report's note after it.
    const std::string said = finishedText(window, kVerdictId) + "\n" +
                             finishedText(window, kFingerprintId) + "\n" +
                             finishedText(window, kLinesId) + finishedText(window, kNoteId);
    // The close click is posted only after all four texts have been read; waitForExit below then
    // confirms the program ends.
    PostMessageW(GetDlgItem(window, kCloseId), BM_CLICK, 0, 0);
    std::string text;
    // Dropping \r lets the expected pieces be written with \n alone. Beside no zeltir.exe the
    // fingerprint text is empty, so the verdict is followed by a blank line.
    for (const char c : said) {
        if (c != '\r') {
            text += c;
        }
    }
    expectSaid(text, start.says);
    // Every case expects exit code 1, because each folder's contest line fails: public code,
    // missing or damaged.
    if (const DWORD exitCode = program.waitForExit(); exitCode != 1) {
        fail("exit code " + std::to_string(exitCode));
    }
    expectOneReportLineAndNoProbe(folder);
}

void fromConsole(const fs::path& check, const fs::path& folder, const fs::path& outputFile)
{
    // bInheritHandle is TRUE so the child can be handed this file as its output.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE output = CreateFileW(outputFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                      CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    DWORD exitCode = 0;
    {
        // The folder is quoted because its name holds a space. The child works from the folder's
        // parent, so only the argument points it at the results folder.
        const ChildProgram program = ChildProgram::started(
            check.wstring(), L"zeltir-check.exe \"" + folder.wstring() + L"\"",
            folder.parent_path().wstring(), output);
        exitCode = program.waitForExit();
    }
    // The block has already destroyed the child's object; the handle is closed before the file is
    // read back.
    CloseHandle(output);
    if (exitCode != 1) {
        fail("exit code " + std::to_string(exitCode) + " from a console");
    }
    const std::string printed = zeltir::testing::fileText(outputFile);
    // The console text must start the way outcomeText lays it out: the verdict, then the
    // fingerprint line.
    if (!printed.starts_with("Есть проблемы: 1\nОтпечаток зельтира: ")) {
        fail("the console got:\n" + printed);
    }
    expectSaid(printed, {"✓ Запись: строка записана", "✓ Блокировки:",
                         "✗ Зельтир: zeltir.exe "
                         "открывается общим кодом"});
    expectOneReportLineAndNoProbe(folder);
}

int drive(const fs::path& check, const fs::path& zeltir)
{
    const zeltir::testing::TempFolder temp;
    // Each case lists what its window must show beside that zeltir.exe. The build's own program
    // opens with the default code, so even it fails the contest line.
    const Start starts[] = {
        {"double-clicked beside the build's zeltir.exe",
         "build",
         {"Есть проблемы: 1\nОтпечаток: ", "✓ Запись: строка записана так же",
          "✓ Блокировки: пока файл пишется", "! Шрифт: системного Tahoma нет",
          "Часы: ", "✗ Зельтир: zeltir.exe открывается общим кодом", "✓ Система: Windows",
          "Отчёт дописан в zeltir-check.txt"}},
        {"double-clicked beside no zeltir.exe",
         "none",
         {"Есть проблемы: 1\n\n! Результаты", "В этой папке нет zeltir.exe",
          "✗ Зельтир: zeltir.exe не найден"}},
        {"double-clicked beside a damaged zeltir.exe",
         "damaged",
         {"Есть проблемы: 1\n", "✗ Зельтир: zeltir.exe повреждён"}},
    };
    int number = 0;
    for (const Start& start : starts) {
        std::cout << start.what << std::endl;
        // A numbered folder per case, so each report holds only that case's line; the folder names
        // carry Cyrillic and a space.
        const fs::path folder = temp.path() / (L"Кабинет " + std::to_wstring(++number));
        placeProgram(folder, zeltir, start.program);
        doubleClicked(check, folder, start);
    }
    std::cout << "from a console" << std::endl;
    const fs::path folder = temp.path() / L"Из консоли";
    placeProgram(folder, zeltir, "build");
    fromConsole(check, folder, temp.path() / "printed.txt");
    std::cout << "ok\n";
    return 0;
}

} // namespace

// Wide arguments keep non-ASCII paths intact; exit code 2 marks wrong usage, and 1 marks a failure
// thrown as a std::exception.
int wmain(int argc, wchar_t* argv[])
{
    if (argc != 3) {
        std::cerr << "usage: check_explorer_driver CHECK ZELTIR\n";
        return 2;
    }
    try {
        // Both paths are made absolute before any child starts with a working folder of its own.
        return drive(fs::absolute(argv[1]), fs::absolute(argv[2]));
    } catch (const std::exception& error) {
        std::cerr << "FAILED: " << error.what() << "\n";
        return 1;
    }
}
