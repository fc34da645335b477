/*
 * Carries out the shared window operations on the program's Win32 windows, held in a fixed table
 * by their Window value. Titles and control texts pass between UTF-8 and UTF-16 through widen()
 * and narrow(). Messages and the error report share one path that disables the thread's other
 * windows around a message box owned by Form1 and gives the activation back afterwards.
 * endProgram() sets a flag so that a box closed by its quit posts the quit again for the main
 * loop.
 */
#include "Win32Windows.h"

#include "ApplicationTitle.h"
#include "FormWindow.h"
#include "Utf16.h"

#include <vector>

namespace zeltir::win32 {
namespace {

std::string windowText(HWND window)
{
    // One extra character for the terminator GetWindowTextW writes; the string is then cut to the
    // length it reports, which is 0 on failure.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(length));
    return narrow(text);
}

// The thread's enabled windows but one, which a message box disables by itself.
std::vector<HWND> enabledWindowsExcept(HWND owner)
{
    // Bundles the owner and the results so that the captureless lambda, usable as the callback,
    // reaches them through lParam.
    struct Search
    {
        HWND owner;
        std::vector<HWND> found;
    } search{owner, {}};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM lParam) -> BOOL {
            auto& search = *reinterpret_cast<Search*>(lParam);
            if (window != search.owner && IsWindowEnabled(window)) {
                search.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

} // namespace

Win32Windows::Win32Windows() : title_(applicationTitle()) {}

void Win32Windows::add(FormWindow& window)
{
    // Window values start at 1, so Form1 takes slot 0; at() throws for a value outside the table.
    windows_.at(static_cast<std::size_t>(window.name()) - 1) = &window;
}

FormWindow& Win32Windows::window(Window window) const
{
    // The slot is dereferenced, so the window must have been added first.
    return *windows_.at(static_cast<std::size_t>(window) - 1);
}

void Win32Windows::show(Window window, const windowset::Showing& showing)
{
    this->window(window).present(showing);
}

void Win32Windows::hide(Window window)
{
    ShowWindow(this->window(window).handle(), SW_HIDE);
}

std::string Win32Windows::title(Window window) const
{
    return windowText(this->window(window).handle());
}

void Win32Windows::setTitle(Window window, const std::string& text)
{
    SetWindowTextW(this->window(window).handle(), widen(text).c_str());
}

std::string Win32Windows::text(Window window, Control control) const
{
    return windowText(this->control(window, control));
}

void Win32Windows::setText(Window window, Control control, const std::string& text)
{
    SetWindowTextW(this->control(window, control), widen(text).c_str());
}

void Win32Windows::message(const std::string& text)
{
    showMessageBox(text, 0);
}

void Win32Windows::errorReport(const std::string& text)
{
    showMessageBox(text, MB_ICONSTOP);
}

void Win32Windows::showMessageBox(const std::string& text, UINT icon)
{
    HWND owner = window(windowset::kMainWindow).handle();
    HWND active = GetActiveWindow();
    // Task-modal: the system disables the owner, and the rest of the program is disabled here.
    const std::vector<HWND> disabled = enabledWindowsExcept(owner);
    for (HWND window : disabled) {
        EnableWindow(window, FALSE);
    }
    MessageBoxW(owner, widen(text).c_str(), title_.c_str(), MB_OK | icon);
    for (HWND window : disabled) {
        EnableWindow(window, TRUE);
    }
    if (ended_) {
        // The quit that closed the message box still has to end the program's own loop.
        PostQuitMessage(0);
    } else if (active && IsWindowVisible(active)) {
        SetActiveWindow(active);
    }
}

void Win32Windows::endProgram()
{
    // Set before posting, so a message box open now or shown later posts the quit again when it
    // closes.
    ended_ = true;
    PostQuitMessage(0);
}

void Win32Windows::appendItems(Window window, Control control,
                               std::span<const std::string_view> items)
{
    HWND box = this->control(window, control);
    // The shown text is read first and written back after the items are added, so the box keeps
    // showing it.
    const std::wstring shown = widen(windowText(box));
    for (std::string_view item : items) {
        SendMessageW(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widen(item).c_str()));
    }
    SetWindowTextW(box, shown.c_str());
}

HWND Win32Windows::control(Window window, Control control) const
{
    // The control is looked up in the window by the name controlName() gives.
    return this->window(window).control(controlName(control));
}

} // namespace zeltir::win32
