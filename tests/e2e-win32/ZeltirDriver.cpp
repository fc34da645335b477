// Plays one run of the built zeltir.exe from outside its process, as a participant would: it
// finds the windows by their names, clicks, types and answers the exit message by window
// messages, then checks the result file byte for byte.
//
//   zeltir_driver ZELTIR_EXE MASTER_CODE           register, master code on stage 1, leave from
//                                                  stage 2
//   zeltir_driver ZELTIR_EXE MASTER_CODE --tour    register, solve all twenty stages, leave from
//                                                  the finish window; before leaving each of the
//                                                  title, registration, stage 1 and finish windows
//                                                  it prints the window's name and frame
//                                                  (WxH+X+Y) and waits for a line on its input
//                                                  (for screenshots)
#include "ControlIds.h"
#include "Utf16.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <thread>
#include <windows.h>

namespace {

using zeltir::win32::controlId;
using zeltir::win32::narrow;
using zeltir::win32::widen;
using namespace std::chrono_literals;

const std::string kNames = "Иванов Пётр, Сидорова Анна";
const std::string kSchool = "12";
const std::regex kClock("[0-9]{2}:[0-9]{2}:[0-9]{2}");

[[noreturn]] void fail(const std::string& why)
{
    throw std::runtime_error(why);
}

template <typename Condition> void waitFor(const std::string& what, Condition condition)
{
    for (auto until = std::chrono::steady_clock::now() + 30s;
         std::chrono::steady_clock::now() < until; std::this_thread::sleep_for(20ms)) {
        if (condition()) {
            return;
        }
    }
    fail("timed out waiting for " + what);
}

std::string textOf(HWND window)
{
    wchar_t text[512]{};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 512, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG,
                        5000, &copied);
    return narrow(text);
}

class Program
{
  public:
    Program(const std::wstring& executable, const std::filesystem::path& folder)
    {
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        std::wstring commandLine = L"\"" + executable + L"\"";
        if (!CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                            nullptr, folder.c_str(), &startup, &process_)) {
            fail("cannot start " + narrow(executable));
        }
        CloseHandle(process_.hThread);
    }
    ~Program()
    {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 1);
        }
        CloseHandle(process_.hProcess);
    }

    // The visible window of that name ("Form3" is 3).
    HWND form(int number) const
    {
        HWND found = nullptr;
        waitFor("Form" + std::to_string(number), [&] {
            found = findWindow([&](HWND window) {
                return GetPropW(window, zeltir::win32::kFormProperty) ==
                           reinterpret_cast<HANDLE>(static_cast<INT_PTR>(number)) &&
                       IsWindowVisible(window);
            });
            return found != nullptr;
        });
        return found;
    }

    HWND messageBox() const
    {
        HWND found = nullptr;
        waitFor("a message box", [&] {
            found = findWindow([](HWND window) {
                wchar_t className[16]{};
                GetClassNameW(window, className, 16);
                return lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(window);
            });
            return found != nullptr;
        });
        return found;
    }

    void waitForExit() const
    {
        if (WaitForSingleObject(process_.hProcess, 30000) != WAIT_OBJECT_0) {
            fail("the program did not end");
        }
    }

  private:
    template <typename Match> HWND findWindow(Match match) const
    {
        struct Search
        {
            DWORD process;
            Match& match;
            HWND found;
        } search{process_.dwProcessId, match, nullptr};
        EnumWindows(
            [](HWND window, LPARAM lParam) -> BOOL {
                auto& search = *reinterpret_cast<Search*>(lParam);
                DWORD owner = 0;
                GetWindowThreadProcessId(window, &owner);
                if (owner == search.process && search.match(window)) {
                    search.found = window;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&search));
        return search.found;
    }

    PROCESS_INFORMATION process_{};
};

HWND control(HWND form, std::string_view name)
{
    return GetDlgItem(form, controlId(name));
}

void click(HWND form, std::string_view button)
{
    // Posted: the click's handler may open a message box and wait for it.
    PostMessageW(control(form, button), BM_CLICK, 0, 0);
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

// Returns the line the run must have written.
std::string play(const Program& program, const std::string& masterCode, bool tour)
{
    HWND title = program.form(1);
    pauseAt(tour, "title", title);
    click(title, "Button1");

    HWND registration = program.form(2);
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

    const int lastStage = tour ? 20 : 1;
    for (int stage = 1; stage <= lastStage; ++stage) {
        HWND window = program.form(stage + 2);
        setText(window, "Edit1", masterCode);
        if (stage == 1) {
            pauseAt(tour, "stage", window);
        }
        click(window, "Button1");
    }
    if (tour) {
        HWND finish = program.form(23);
        const std::string time = textOf(control(finish, "Label1"));
        pauseAt(tour, "finish", finish);
        click(finish, "Button2");
        program.waitForExit();
        return kNames + "  10  " + kSchool + "  Этап №Зельтир завершен  Время: " + time +
               " досрочно";
    }

    // Found shown with the clock in its title, not its designer title.
    HWND stage2 = program.form(4);
    waitFor("the clock in stage 2's title",
            [&] { return std::regex_match(textOf(stage2), kClock); });
    click(stage2, "Button2");
    HWND box = program.messageBox();
    const std::string caption = textOf(box);
    wchar_t text[256]{};
    GetDlgItemTextW(box, 0xFFFF, text, 256);
    const std::string message = narrow(text);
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
        std::cerr << "usage: zeltir_driver ZELTIR_EXE MASTER_CODE [--tour]\n";
        return 2;
    }
    const std::filesystem::path folder = freshFolder();
    try {
        std::string expected;
        {
            const Program program(std::filesystem::absolute(argv[1]).wstring(), folder);
            expected = windows1251(play(program, narrow(argv[2]), argc > 3)) + "\r\n";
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
            fail("the result line differs: '" + written + "'");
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
