// Plays one run of the built zeltir.exe from outside its process, as a participant would: it
// finds the windows by their names, clicks, types and answers the exit message by window
// messages, then checks the result file byte for byte.
//
//   zeltir_driver ZELTIR_EXE MASTER_CODE           register, master code on stage 1, leave from
//                                                  stage 2
//   zeltir_driver ZELTIR_EXE MASTER_CODE --tour    register, solve all twenty stages, leave from
//                                                  the finish window; before leaving each of the
//                                                  title, registration, stage 1 (a guess typed,
//                                                  not the master code) and finish windows it
//                                                  prints the window's name and frame
//                                                  (WxH+X+Y) and waits for a line on its input
//                                                  (for screenshots)
//   zeltir_driver ZELTIR_EXE REFUSED_CODE --made ANSWERS_TXT
//                                                  a program zeltir-maker made: the refused code
//                                                  (this contest's master code) on stage 1 opens
//                                                  nothing, so leaving then records stage 1; a
//                                                  second run solves every stage with the answers
//                                                  of answers.txt, stage 20 with its master code,
//                                                  and leaves from the finish window
#include "ChildProgram.h"
#include "ControlIds.h"
#include "Utf16.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>
#include <windows.h>

namespace {

using zeltir::testing::ChildProgram;
using zeltir::testing::fail;
using zeltir::testing::textOf;
using zeltir::testing::waitFor;
using zeltir::win32::controlId;
using zeltir::win32::narrow;
using zeltir::win32::widen;

const std::string kNames = "Иванов Пётр, Сидорова Анна";
const std::string kSchool = "12";
const std::string kGuess = "пирамида"; // the guess the Linux screenshot shows
const std::regex kClock("[0-9]{2}:[0-9]{2}:[0-9]{2}");

// The visible window of that name ("Form3" is 3).
HWND form(const ChildProgram& program, int number)
{
    return program.window("Form" + std::to_string(number), [&](HWND window) {
        return GetPropW(window, zeltir::win32::kFormProperty) ==
                   reinterpret_cast<HANDLE>(static_cast<INT_PTR>(number)) &&
               IsWindowVisible(window);
    });
}

HWND control(HWND form, std::string_view name)
{
    return GetDlgItem(form, controlId(name));
}

void click(HWND form, std::string_view button)
{
    // The title is shown before its controls are made.
    HWND target = nullptr;
    waitFor(std::string(button), [&] { return (target = control(form, button)) != nullptr; });
    // Posted: the click's handler may open a message box and wait for it.
    PostMessageW(target, BM_CLICK, 0, 0);
}

void setText(HWND form, std::string_view name, const std::string& text)
{
    SendMessageTimeoutW(control(form, name), WM_SETTEXT, 0,
                        reinterpret_cast<LPARAM>(widen(text).c_str()), SMTO_ABORTIFHUNG, 5000,
                        nullptr);
}

void pauseAt(bool tour, const char* name, HWND window)
{
    if (tour) {
        RECT frame{};
        GetWindowRect(window, &frame);
        std::cout << name << ' ' << frame.right - frame.left << 'x' << frame.bottom - frame.top
                  << '+' << frame.left << '+' << frame.top << std::endl;
        std::string line;
        std::getline(std::cin, line);
    }
}

std::string windows1251(const std::string& utf8)
{
    const std::wstring wide = widen(utf8);
    std::string bytes(wide.size(), '\0');
    WideCharToMultiByte(1251, 0, wide.data(), static_cast<int>(wide.size()), bytes.data(),
                        static_cast<int>(bytes.size()), nullptr, nullptr);
    return bytes;
}

std::filesystem::path freshFolder()
{
    wchar_t temp[MAX_PATH]{};
    GetTempPathW(MAX_PATH, temp);
    auto folder =
        std::filesystem::path(temp) / ("zeltir-e2e-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void registerParticipant(const ChildProgram& program, bool tour)
{
    HWND title = form(program, 1);
    pauseAt(tour, "title", title);
    click(title, "Button1");

    HWND registration = form(program, 2);
    setText(registration, "Edit1", kNames);
    setText(registration, "Edit2", kSchool);
    // Typed into the class box's field: "1" then "0" completes to "10".
    HWND classBox = control(registration, "ComboBox1");
    HWND classField = FindWindowExW(classBox, nullptr, L"Edit", nullptr);
    for (wchar_t character : {L'1', L'0'}) {
        PostMessageW(classField, WM_CHAR, character, 1);
    }
    waitFor("the class 10", [&] { return textOf(classBox) == "10"; });
    pauseAt(tour, "registration", registration);
    click(registration, "Button1");
}

// answers.txt's texts: stage 1 … 20, then the master code.
std::vector<std::string> answersOf(const std::filesystem::path& file)
{
    std::ifstream lines(file);
    std::vector<std::string> texts(21);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t colon = line.find(": ");
        if (colon == std::string::npos || line.starts_with("#")) {
            continue;
        }
        const std::string key = line.substr(0, colon);
        const std::size_t at = key == "мастер-код" ? 20 : std::stoul(key) - 1;
        texts.at(at) = line.substr(colon + 2);
    }
    return texts;
}

// The refused code on stage 1, then "Выход": handled in order, so the exit is stage 1's unless
// the code opened stage 2.
std::string playRefused(const ChildProgram& program, const std::string& refused)
{
    registerParticipant(program, false);
    HWND stage1 = form(program, 3);
    setText(stage1, "Edit1", refused);
    click(stage1, "Button1");
    click(stage1, "Button2");
    HWND box = program.messageBox();
    const std::string message = textOf(GetDlgItem(box, 0xFFFF));
    if (!message.ends_with("   Ваш этап №: 1")) {
        fail("the refused code opened a stage: " + message);
    }
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    program.waitForExit();
    std::smatch time;
    if (!std::regex_search(message, time, kClock)) {
        fail("no time in the exit message: " + message);
    }
    return kNames + "  10  " + kSchool + "  Этап №1  Время: " + time.str() + " досрочно";
}

std::string playMade(const ChildProgram& program, const std::vector<std::string>& answers)
{
    registerParticipant(program, false);
    for (int stage = 1; stage <= 20; ++stage) {
        HWND window = form(program, stage + 2);
        setText(window, "Edit1", answers[static_cast<std::size_t>(stage == 20 ? 20 : stage - 1)]);
        click(window, "Button1");
    }
    HWND finish = form(program, 23);
    const std::string time = textOf(control(finish, "Label1"));
    click(finish, "Button2");
    program.waitForExit();
    return kNames + "  10  " + kSchool + "  Этап №Зельтир завершен  Время: " + time + " досрочно";
}

// Returns the line the run must have written.
std::string play(const ChildProgram& program, const std::string& masterCode, bool tour)
{
    registerParticipant(program, tour);

    const int lastStage = tour ? 20 : 1;
    for (int stage = 1; stage <= lastStage; ++stage) {
        HWND window = form(program, stage + 2);
        if (tour && stage == 1) {
            // A guess for the picture, not the master code, which the screenshot must not show.
            setText(window, "Edit1", kGuess);
            pauseAt(tour, "stage", window);
        }
        setText(window, "Edit1", masterCode);
        click(window, "Button1");
    }
    if (tour) {
        HWND finish = form(program, 23);
        const std::string time = textOf(control(finish, "Label1"));
        pauseAt(tour, "finish", finish);
        click(finish, "Button2");
        program.waitForExit();
        return kNames + "  10  " + kSchool + "  Этап №Зельтир завершен  Время: " + time +
               " досрочно";
    }

    // Found shown with the clock in its title, not its designer title.
    HWND stage2 = form(program, 4);
    waitFor("the clock in stage 2's title",
            [&] { return std::regex_match(textOf(stage2), kClock); });
    click(stage2, "Button2");
    HWND box = program.messageBox();
    const std::string caption = textOf(box);
    const std::string message = textOf(GetDlgItem(box, 0xFFFF));
    const std::string prefix = "Ваше время:";
    const std::string suffix = "   Ваш этап №: 2";
    if (caption != "zeltir" || !message.starts_with(prefix) || !message.ends_with(suffix)) {
        fail("unexpected message '" + caption + "': " + message);
    }
    const std::string time = message.substr(prefix.size(), 8);
    if (!std::regex_match(time, kClock)) {
        fail("the recorded time is no clock text: " + message);
    }
    PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
    program.waitForExit();
    return kNames + "  10  " + kSchool + "  Этап №2  Время: " + time + " досрочно";
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc < 3) {
        std::cerr << "usage: zeltir_driver ZELTIR_EXE MASTER_CODE [--tour | --made ANSWERS_TXT]\n";
        return 2;
    }
    const std::filesystem::path folder = freshFolder();
    try {
        std::string expected;
        {
            const std::wstring executable = std::filesystem::absolute(argv[1]).wstring();
            const auto start = [&] {
                return ChildProgram::started(executable, L"\"" + executable + L"\"",
                                             folder.wstring());
            };
            if (argc == 5 && std::wstring_view(argv[3]) == L"--made") {
                const auto answers = answersOf(argv[4]);
                expected = windows1251(playRefused(start(), narrow(argv[2]))) + "\r\n";
                expected += windows1251(playMade(start(), answers)) + "\r\n";
            } else {
                expected = windows1251(play(start(), narrow(argv[2]), argc > 3)) + "\r\n";
            }
        }
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            files.push_back(entry.path().filename().string());
        }
        if (files != std::vector<std::string>{"res_loc_" + kSchool + ".txt"}) {
            fail("expected only res_loc_" + kSchool + ".txt in the folder");
        }
        std::ifstream file(folder / files.front(), std::ios::binary);
        const std::string written{std::istreambuf_iterator<char>(file), {}};
        file.close();
        if (written != expected) {
            fail("the result line differs: '" + written + "', not '" + expected + "'");
        }
        std::filesystem::remove_all(folder);
        std::cout << "ok\n";
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "FAILED: " << error.what() << "\n";
        std::filesystem::remove_all(folder);
        return 1;
    }
}
