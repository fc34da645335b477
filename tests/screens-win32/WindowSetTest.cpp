#include "ApplicationTitle.h"
#include "ControlIds.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "WindowTable.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zeltir::testing {
namespace {

using windowset::ControlKind;

TEST(WindowSetTest, EveryWindowHasItsFrameStyleOwnerAndBackground)
{
    WindowDriver program;
    HWND mainWindow = program.window(Window::Form1);
    for (int number = 1; number <= kWindowCount; ++number) {
        const windowset::WindowDesign design = windowset::windowDesign(Window{number});
        HWND window = program.window(design.window);
        SCOPED_TRACE(windowName(design.window));

        const auto style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
        EXPECT_EQ(style & WS_CAPTION, static_cast<DWORD>(WS_CAPTION));
        EXPECT_EQ(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), 0u);
        EXPECT_EQ((style & WS_SYSMENU) != 0, design.window == Window::Form6);
        // Only Form1 carries a taskbar button: every other window is owned by it.
        EXPECT_EQ(GetWindow(window, GW_OWNER),
                  design.window == Window::Form1 ? nullptr : mainWindow);
        const auto exStyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
        EXPECT_EQ(exStyle & (WS_EX_APPWINDOW | WS_EX_TOOLWINDOW), 0u);

        EXPECT_EQ(IsWindowVisible(window) != 0, design.window == Window::Form1);
        EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);
        for (const windowset::ControlDesign& control : design.controls) {
            // No default button anywhere.
            if (control.kind == ControlKind::PushButton) {
                EXPECT_EQ(GetWindowLongW(program.control(design.window, control.name), GWL_STYLE) &
                              BS_TYPEMASK,
                          BS_PUSHBUTTON)
                    << control.name;
            }
        }
    }
}

std::wstring classOf(HWND window)
{
    wchar_t name[64]{};
    GetClassNameW(window, name, 64);
    return name;
}

TEST(WindowSetTest, EachKindOfWindowHasAClassOfItsOwn)
{
    WindowDriver program;
    // The title screen, the registration, the twenty stages, the finish.
    const std::wstring title = classOf(program.window(Window::Form1));
    const std::wstring registration = classOf(program.window(Window::Form2));
    const std::wstring stage = classOf(program.window(Window::Form3));
    const std::wstring finish = classOf(program.window(Window::Form23));
    EXPECT_EQ((std::set<std::wstring>{title, registration, stage, finish}).size(), 4u);
    for (int number = 3; number <= 22; ++number) {
        EXPECT_EQ(classOf(program.window(Window{number})), stage) << number;
    }
}

// The rule's own cases are the window rules' test; here the file name is taken from the path,
// with either separator, and turned to and from UTF-16.
TEST(WindowSetTest, ApplicationTitleIsTheRuleOverTheFileNameWithoutItsFolder)
{
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"C:\\contest\\zeltir.exe", L"zeltir"},
        {L"zeltir.exe", L"zeltir"},
        {L"C:/folder.with.dots/ЗЕЛЬТИР.exe", L"Зельтир"},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(win32::applicationTitle(path), title);
    }
}

} // namespace
} // namespace zeltir::testing
