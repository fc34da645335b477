#include "ApplicationTitle.h"
#include "ControlIds.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "WindowTable.h"

#include <gtest/gtest.h>

namespace zeltir::testing {
namespace {

using windowset::ControlKind;

LOGFONTW fontOf(HWND window)
{
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof font, &font);
    return font;
}

// The face the system draws a control's text in, and its weight: not only what was asked for.
std::pair<std::string, LONG> drawnFace(HWND window)
{
    HDC dc = GetDC(window);
    HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    wchar_t face[LF_FACESIZE]{};
    GetTextFaceW(dc, LF_FACESIZE, face);
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return {win32::narrow(face), metrics.tmWeight};
}

TEST(WindowSetTest, EveryWindowHasTheTablesFrameOwnerSizeTitleAndFonts)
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

        RECT client{};
        GetClientRect(window, &client);
        EXPECT_EQ(client.right, design.clientSize.width);
        EXPECT_EQ(client.bottom, design.clientSize.height);
        EXPECT_EQ(program.title(design.window), design.title);
        EXPECT_EQ(IsWindowVisible(window) != 0, design.window == Window::Form1);
        EXPECT_EQ(GetClassLongPtrW(window, GCLP_HBRBACKGROUND), COLOR_BTNFACE + 1);

        for (const windowset::ControlDesign& control : design.controls) {
            if (control.kind == ControlKind::Picture) {
                continue;
            }
            SCOPED_TRACE(std::string(control.name));
            HWND child = program.control(design.window, control.name);
            ASSERT_NE(child, nullptr);
            const LOGFONTW font = fontOf(child);
            EXPECT_EQ(win32::narrow(font.lfFaceName), windowset::kFontFamily);
            EXPECT_EQ(font.lfHeight, -control.font.pixels);
            EXPECT_EQ(font.lfWeight >= FW_BOLD, control.font.bold);
            const auto [face, weight] = drawnFace(child);
            EXPECT_EQ(face, windowset::kFontFamily);
            EXPECT_EQ(weight >= FW_BOLD, control.font.bold);
            RECT box{};
            GetWindowRect(child, &box);
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&box), 2);
            EXPECT_EQ(box.left, control.box.left);
            EXPECT_EQ(box.top, control.box.top);
            if (control.kind == ControlKind::PushButton || control.kind == ControlKind::Edit) {
                EXPECT_EQ(box.right - box.left, control.box.width);
                EXPECT_EQ(box.bottom - box.top, control.box.height);
                if (control.kind == ControlKind::PushButton) {
                    // No default button anywhere.
                    EXPECT_EQ(GetWindowLongW(child, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
                }
            } else {
                // Labels keep their left edge and grow to fit their text.
                EXPECT_GE(box.right - box.left, control.box.width);
            }
        }
    }
}

TEST(WindowSetTest, WindowsAreCentredOnTheDesktopAtFirstShowAndLeftInPlaceLater)
{
    WindowDriver program;
    const POINT desktopCentre{
        GetSystemMetrics(SM_XVIRTUALSCREEN) + GetSystemMetrics(SM_CXVIRTUALSCREEN) / 2,
        GetSystemMetrics(SM_YVIRTUALSCREEN) + GetSystemMetrics(SM_CYVIRTUALSCREEN) / 2};
    auto centre = [](HWND window) {
        RECT frame{};
        GetWindowRect(window, &frame);
        return POINT{(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
    };
    for (Window shown : {Window::Form1, Window::Form6, Window::Form23}) {
        SCOPED_TRACE(windowName(shown));
        program.windows().window(shown).present();
        const POINT at = centre(program.window(shown));
        EXPECT_LE(std::abs(at.x - desktopCentre.x), 1);
        EXPECT_LE(std::abs(at.y - desktopCentre.y), 1);
    }
    HWND stage = program.window(Window::Form6);
    SetWindowPos(stage, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(stage, SW_HIDE);
    program.windows().window(Window::Form6).present();
    RECT frame{};
    GetWindowRect(stage, &frame);
    EXPECT_EQ(frame.left, 10);
    EXPECT_EQ(frame.top, 20);
}

TEST(WindowSetTest, FocusGoesToTheFirstControlOfTheTabOrderOnShow)
{
    WindowDriver program;
    const std::pair<Window, std::string_view> cases[] = {
        {Window::Form1, "Button1"}, {Window::Form2, "Edit1"},  {Window::Form3, "Edit1"},
        {Window::Form4, "Button2"}, {Window::Form22, "Edit1"}, {Window::Form23, "Button2"}};
    for (const auto& [window, first] : cases) {
        SCOPED_TRACE(windowName(window));
        program.windows().window(window).present();
        EXPECT_EQ(GetFocus(), program.control(window, first));
        ShowWindow(program.window(window), SW_HIDE);
    }
}

TEST(WindowSetTest, TabFollowsTheTabOrderWithTheSchoolBeforeTheClass)
{
    WindowDriver program;
    program.click(Window::Form1, "Button1");
    ASSERT_EQ(GetFocus(), program.control(Window::Form2, "Edit1"));
    program.pressKey(VK_TAB);
    EXPECT_EQ(GetFocus(), program.control(Window::Form2, "Edit2"));
    program.pressKey(VK_TAB);
    EXPECT_EQ(GetParent(GetFocus()), program.control(Window::Form2, "ComboBox1"));
}

TEST(WindowSetTest, TheClassListIsFilledByRegistrationAndCompletesTypedText)
{
    WindowDriver program;
    HWND box = program.control(Window::Form2, "ComboBox1");
    EXPECT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 0);
    program.click(Window::Form1, "Button1");
    ASSERT_EQ(SendMessageW(box, CB_GETCOUNT, 0, 0), 11);
    for (int item = 0; item < 11; ++item) {
        wchar_t text[8]{};
        SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(text));
        EXPECT_EQ(win32::narrow(text), std::to_string(item + 1));
    }

    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    ASSERT_TRUE(GetComboBoxInfo(box, &parts));
    const std::pair<std::wstring_view, std::string_view> cases[] = {
        {L"1", "1"}, {L"10", "10"}, {L"12", "12"}, {L"b", "b"}, {L"11", "11"}};
    for (const auto& [typed, shown] : cases) {
        SetWindowTextW(box, L"");
        program.type(parts.hwndItem, typed);
        EXPECT_EQ(program.text(Window::Form2, "ComboBox1"), shown);
    }
}

TEST(WindowSetTest, ApplicationTitleIsTheFileNameUpToItsFirstDotWithTheRestLowerCased)
{
    const std::pair<std::wstring_view, std::wstring_view> cases[] = {
        {L"C:\\contest\\zeltir.exe", L"zeltir"},
        {L"D:\\ZELTIR.EXE", L"Zeltir"},
        {L"Zeltir.Test.exe", L"Zeltir"},
        {L"C:/folder.with.dots/ЗЕЛЬТИР.exe", L"Зельтир"},
    };
    for (const auto& [path, title] : cases) {
        EXPECT_EQ(win32::applicationTitle(path), title);
    }
}

} // namespace
} // namespace zeltir::testing
