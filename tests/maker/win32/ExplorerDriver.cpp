// zeltir-maker.exe started as Explorer starts it, each way README.txt tells: a contest folder
// dropped on its icon; the maker copied alone into a contest folder and double-clicked there; and
// a folder dropped whose answers.txt is a folder. Each time one message box tells the result,
// which the driver reads and closes, and the folder holds the made zeltir.exe or nothing new.
//
//   maker_explorer_driver MAKER
#include "ChildProgram.h"
#include "ContestFolder.h"
#include "Files.h"
#include "TempFolder.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <windows.h>

namespace {

namespace fs = std::filesystem;
using zeltir::testing::ChildProgram;
using zeltir::testing::fail;

struct Start
{
    const char* what;
    fs::path maker;
    std::wstring parameters;
    fs::path workingFolder;
    fs::path contest;
    std::string message; // how the box's message starts
    DWORD exitCode;
};

void check(const Start& start)
{
    const ChildProgram program = ChildProgram::openedByExplorer(
        start.maker.wstring(), start.parameters, start.workingFolder.wstring());
    const HWND box = program.messageBox();
    const std::string title = zeltir::testing::textOf(box);
    const std::string message = zeltir::testing::textOf(GetDlgItem(box, 0xFFFF));
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    if (title != "zeltir-maker.exe" || !message.starts_with(start.message)) {
        fail("the message box '" + title + "' says:\n" + message + "\nnot:\n" + start.message);
    }
    if (const DWORD exitCode = program.waitForExit(); exitCode != start.exitCode) {
        fail("exit code " + std::to_string(exitCode));
    }
    const std::string made = zeltir::testing::fileText(start.contest / "zeltir.exe");
    // A made program ends in its content's magic, "ZltrCnt" and 0x1a.
    if ((start.exitCode == 0) != made.ends_with("ZltrCnt\x1a")) {
        fail(start.exitCode == 0 ? "no contest program was made" : "a program was written");
    }
}

int drive(const fs::path& maker)
{
    const zeltir::testing::TempFolder temp;
    const fs::path dropped = temp.path() / L"Зельтир 2014";
    const fs::path alone = temp.path() / L"Зельтир 2015";
    const fs::path broken = temp.path() / L"Без ответов";
    for (const fs::path& folder : {dropped, alone, broken}) {
        zeltir::testing::writeFixtureFolder(folder);
    }
    fs::copy_file(maker, alone / "zeltir-maker.exe");
    fs::remove(broken / "answers.txt");
    fs::create_directory(broken / "answers.txt");

    const Start starts[] = {
        {"a folder dropped", maker, L"\"" + dropped.wstring() + L"\"", temp.path(), dropped,
         "Программа конкурса сделана:\n", 0},
        {"copied alone and double-clicked", alone / "zeltir-maker.exe", L"", alone, alone,
         "Программа конкурса сделана:\n", 0},
        {"a folder without answers dropped", maker, L"\"" + broken.wstring() + L"\"", temp.path(),
         broken,
         "Программа не сделана, ничего не записано. Исправьте в папке\n" +
             zeltir::maker::textOf(broken) +
             "\n\nanswers.txt: файл ответов не читается: это папка, а не файл\n",
         1},
    };
    for (const Start& start : starts) {
        std::cout << start.what << std::endl;
        check(start);
    }
    std::cout << "ok\n";
    return 0;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: maker_explorer_driver MAKER\n";
        return 2;
    }
    try {
        return drive(fs::absolute(argv[1]));
    } catch (const std::exception& error) {
        std::cerr << "FAILED: " << error.what() << "\n";
        return 1;
    }
}
