/*
 * Drives the program's windows on the test's own thread. WindowDriver builds the window set with a
 * temporary result folder and a clock read from now_. Its answer table advances that clock on each
 * check and can be made to fail once. The constructor then shows the main window and pumps.
 * Controls are found by the dialog id their name maps to; clicks, text and timer ticks are sent
 * directly, while key presses are posted and then pumped. CreationRecorder notes top-level windows
 * as they are made. MessageAnswerer's watcher thread polls the program thread's windows for
 * message boxes, records them and clicks OK.
 */
#include "WindowDriver.h"

#include "ControlIds.h"
#include "MessageLoop.h"
#include "ResultLine.h"
#include "TestAnswers.h"
#include "Utf16.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>

namespace zeltir::testing {
namespace {

std::string windowText(HWND window)
{
    // Room for the terminating null; the string is then cut to the count actually copied, so no
    // null is left at its end.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return win32::narrow(text);
}

// The program's window that shows a message box: "#32770", the dialog class.
bool isMessageBox(HWND window)
{
    wchar_t className[16]{};
    GetClassNameW(window, className, 16);
    // Only a visible dialog counts, so a box being made or already closed is not taken.
    return lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(window);
}

} // namespace

CreationRecorder::CreationRecorder()
    : hook_(SetWindowsHookExW(WH_CBT, &onCreation, nullptr, GetCurrentThreadId()))
{
    // current_ lets the static hook reach this recorder; only one recorder is live at a time.
    current_ = this;
}

CreationRecorder::~CreationRecorder()
{
    UnhookWindowsHookEx(hook_);
    current_ = nullptr;
}

LRESULT CALLBACK CreationRecorder::onCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND && current_) {
        const CREATESTRUCTW& made = *reinterpret_cast<CBT_CREATEWNDW*>(lParam)->lpcs;
        // Only top-level windows are kept, in the order they were made; child controls are
        // skipped.
        if ((made.style & WS_CHILD) == 0) {
            current_->made_.push_back(reinterpret_cast<HWND>(wParam));
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Handles that are not one of the program's windows, such as message boxes, are left out of the
// order.
std::vector<std::string> WindowDriver::creationOrder() const
{
    std::vector<std::string> order;
    for (HWND made : creations_.made()) {
        for (int number = 1; number <= kWindowCount; ++number) {
            if (window(Window{number}) == made) {
                order.push_back(windowName(Window{number}));
            }
        }
    }
    return order;
}

WindowDriver::WindowDriver(const windowset::Display& display)
    : windows_({
          .resultFiles = {.folder = folder_.path()},
          .answers = StageAnswers(quickAnswerTable(),
                                  [this](auto text, auto salt, auto cost) {
                                      // Each answer check first advances the driver's clock by
                                      // checkTime. A pending failing step is then cleared before
                                      // it runs, so it runs exactly once.
                                      passTime(checkTime);
                                      if (failNextCheck) {
                                          std::exchange(failNextCheck, {})();
                                      }
                                      return deriveAnswerDigest(text, salt, cost);
                                  }),
          .now = [this] { return now_.load(); },
          .display = display,
      })
{
    // Pumps after showing, so the messages from creating and showing are handled before the test
    // acts.
    windows_.showMainWindow();
    pumpMessages();
}

HWND WindowDriver::control(Window window, std::string_view name) const
{
    return GetDlgItem(this->window(window), win32::controlId(name));
}

void WindowDriver::click(Window window, std::string_view button)
{
    // BM_CLICK is sent, so the click's handler has run when this returns.
    SendMessageW(control(window, button), BM_CLICK, 0, 0);
}

void WindowDriver::type(HWND field, std::wstring_view characters)
{
    for (wchar_t character : characters) {
        // lParam 1 is a repeat count of one, as a single key press gives.
        SendMessageW(field, WM_CHAR, character, 1);
    }
}

void WindowDriver::setText(Window window, std::string_view name, std::string_view utf8)
{
    SetWindowTextW(control(window, name), win32::widen(utf8).c_str());
}

std::string WindowDriver::text(Window window, std::string_view name) const
{
    return windowText(control(window, name));
}

std::string WindowDriver::title(Window window) const
{
    return windowText(this->window(window));
}

void WindowDriver::wake(Window window)
{
    // Sent directly with the forms' timer id, so the tick's handler runs now whatever the real
    // time is.
    SendMessageW(this->window(window), WM_TIMER, win32::FormWindow::kTimerId, 0);
}

void WindowDriver::pressKey(UINT virtualKey)
{
    HWND focused = GetFocus();
    PostMessageW(focused, WM_KEYDOWN, virtualKey, 1);
    // 0xC0000001 sets the repeat count to one and marks the key as down before and now released,
    // as a real key release does.
    PostMessageW(focused, WM_KEYUP, virtualKey, 0xC0000001);
    pumpMessages();
}

void WindowDriver::registerAndStart(std::string_view names, std::string_view schoolClass,
                                    std::string_view school)
{
    click(Window::Form1, "Button1");
    setText(Window::Form2, "Edit1", names);
    setText(Window::Form2, "ComboBox1", schoolClass);
    setText(Window::Form2, "Edit2", school);
    click(Window::Form2, "Button1");
}

std::vector<std::string> WindowDriver::visibleWindows() const
{
    std::vector<std::string> visible;
    for (int number = 1; number <= kWindowCount; ++number) {
        if (IsWindowVisible(window(Window{number}))) {
            visible.push_back(windowName(Window{number}));
        }
    }
    return visible;
}

void WindowDriver::pumpMessages()
{
    MSG message;
    // Handles everything queued, then returns. A WM_QUIT is put back and pumping stops, so the
    // quit is left for the loop in runUntilProgramEnds.
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for runUntilProgramEnds().
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        // The program's own key handling sees each message first; only the ones it does not take
        // are translated and dispatched.
        if (!win32::handleWindowKeys(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}

bool WindowDriver::runUntilProgramEnds()
{
    constexpr int kGaveUp = 99;
    const UINT_PTR timer =
        SetTimer(nullptr, 0, 20000, [](HWND, UINT, UINT_PTR, DWORD) { PostQuitMessage(kGaveUp); });
    const int code = win32::runMessageLoop();
    KillTimer(nullptr, timer);
    return code != kGaveUp;
}

std::string WindowDriver::resultFile(std::string_view school) const
{
    return folder_.read(ResultFileName(school));
}

bool WindowDriver::anyResultFile() const
{
    // True as soon as the result folder holds any entry.
    return !std::filesystem::is_empty(folder_.path());
}

// programThread_ is the constructing thread, whose windows the watcher enumerates.
MessageAnswerer::MessageAnswerer(Action onMessage)
    : onMessage_(std::move(onMessage)), programThread_(GetCurrentThreadId()),
      watcher_([this] { watch(); })
{
}

MessageAnswerer::~MessageAnswerer()
{
    // The watcher checks stop_ before each pass and sleeps 10 ms when it finds no box, so join
    // waits at most one pass.
    stop_ = true;
    watcher_.join();
}

std::vector<MessageAnswerer::Seen> MessageAnswerer::messages() const
{
    // The watcher appends under the same lock, so a copy is taken while holding it.
    const std::lock_guard guard(lock_);
    return seen_;
}

std::vector<std::string> MessageAnswerer::texts() const
{
    std::vector<std::string> texts;
    for (const Seen& message : messages()) {
        texts.push_back(message.text);
    }
    return texts;
}

void MessageAnswerer::watch()
{
    std::vector<HWND> handled;
    while (!stop_) {
        // Destroyed boxes are dropped, so a later box that reuses a handle is not taken as already
        // handled.
        std::erase_if(handled, [](HWND box) { return !IsWindow(box); });
        struct Found
        {
            std::vector<HWND> boxes;
            std::vector<HWND> others;
        } found;
        // Sorts the program thread's top-level windows into visible message boxes and everything
        // else.
        EnumThreadWindows(
            programThread_,
            [](HWND window, LPARAM lParam) -> BOOL {
                auto& found = *reinterpret_cast<Found*>(lParam);
                (isMessageBox(window) ? found.boxes : found.others).push_back(window);
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        // The newest message box comes first; one that is already handled is left alone.
        HWND box = nullptr;
        for (HWND candidate : found.boxes) {
            if (std::find(handled.begin(), handled.end(), candidate) == handled.end()) {
                box = candidate;
                break;
            }
        }
        if (!box) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        handled.push_back(box);
        // The message text is the dialog's static control 0xFFFF; the icon control is 1088.
        wchar_t text[1024]{};
        GetDlgItemTextW(box, 0xFFFF, text, 1024);
        HWND icon = GetDlgItem(box, 1088);
        const bool hasIcon = icon && SendMessageW(icon, STM_GETICON, 0, 0) != 0;
        bool othersDisabled = true;
        // True only if every other top-level window of the thread is disabled, which is how a
        // modal box leaves them; with no other windows it stays true.
        for (HWND other : found.others) {
            othersDisabled = othersDisabled && !IsWindowEnabled(other);
        }
        const Seen seen{windowText(box), win32::narrow(text), GetWindow(box, GW_OWNER), hasIcon,
                        othersDisabled};
        {
            const std::lock_guard guard(lock_);
            seen_.push_back(seen);
        }
        if (!onMessage_ || onMessage_(box, seen)) {
            // OK is posted rather than sent, so the watcher never waits on the program thread. An
            // onMessage_ that returns false leaves the box open.
            PostMessageW(GetDlgItem(box, IDOK), BM_CLICK, 0, 0);
        }
    }
}

} // namespace zeltir::testing
