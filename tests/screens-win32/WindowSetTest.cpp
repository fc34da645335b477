#include "ApplicationTitle.h"
#include "ContentPictures.h"
#include "ControlIds.h"
#include "OwnContent.h"
#include "Picture.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "WindowTable.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>
// clang-format off
#include <gdiplus.h>
#include <shlwapi.h>
// clang-format on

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

// A bitmap's colours, top row first, each pixel's fourth byte left out.
struct Colours
{
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

Colours coloursOf(HBITMAP bitmap)
{
    BITMAP facts{};
    GetObjectW(bitmap, sizeof facts, &facts);
    Colours colours{facts.bmWidth, facts.bmHeight < 0 ? -facts.bmHeight : facts.bmHeight, {}};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = colours.width;
    info.bmiHeader.biHeight = -colours.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    colours.pixels.resize(static_cast<std::size_t>(colours.width) * colours.height);
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, bitmap, 0, static_cast<UINT>(colours.height), colours.pixels.data(), &info,
              DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    for (std::uint32_t& pixel : colours.pixels) {
        pixel &= 0xffffff;
    }
    return colours;
}

// What the windows showed through GDI+ before they decoded with the shared picture code.
HBITMAP decodedByGdiPlus(std::string_view file)
{
    namespace flat = Gdiplus::DllExports;
    IStream* stream = SHCreateMemStream(reinterpret_cast<const BYTE*>(file.data()),
                                        static_cast<UINT>(file.size()));
    Gdiplus::GpBitmap* picture = nullptr;
    HBITMAP bitmap = nullptr;
    if (stream && flat::GdipCreateBitmapFromStream(stream, &picture) == Gdiplus::Ok) {
        flat::GdipCreateHBITMAPFromBitmap(picture, &bitmap, 0xFF000000);
        flat::GdipDisposeImage(picture);
    }
    if (stream) {
        stream->Release();
    }
    return bitmap;
}

// Every contest picture the windows show is, pixel for pixel, the one GDI+ gave them: the
// bitmap's channel order, row order and row padding are the layer's own.
TEST(WindowSetTest, EachPictureIsThePictureGdiPlusShowed)
{
    ULONG_PTR token = 0;
    const Gdiplus::GdiplusStartupInput input;
    ASSERT_EQ(Gdiplus::GdiplusStartup(&token, &input, nullptr), Gdiplus::Ok);
    for (const windowset::PictureFile& file : kContentPictureFiles) {
        SCOPED_TRACE(file.name);
        HBITMAP before = decodedByGdiPlus(ownPicture(file.name));
        HBITMAP now = win32::decodePicture(file);
        ASSERT_TRUE(before);
        ASSERT_TRUE(now);
        const Colours expected = coloursOf(before);
        const Colours shown = coloursOf(now);
        DeleteObject(before);
        DeleteObject(now);
        EXPECT_EQ(shown.width, file.width);
        EXPECT_EQ(shown.height, file.height);
        EXPECT_EQ(shown.pixels, expected.pixels);
    }
    Gdiplus::GdiplusShutdown(token);
}

} // namespace
} // namespace zeltir::testing
