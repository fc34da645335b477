#include "WindowDriver.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zeltir::testing {
namespace {

// The control's client area as it paints itself into a bitmap of its own, white beneath.
std::vector<RGBQUAD> drawn(HWND control)
{
    RECT client{};
    GetClientRect(control, &client);
    HDC screen = GetDC(control);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                 PRF_CLIENT | PRF_ERASEBKGND);
    SelectObject(dc, previous);

    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = client.right;
    format.bmiHeader.biHeight = -client.bottom; // top row first
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    std::vector<RGBQUAD> pixels(static_cast<std::size_t>(client.right * client.bottom));
    GetDIBits(dc, bitmap, 0, client.bottom, pixels.data(), &format, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(control, screen);
    return pixels;
}

// What the control's text adds to the control drawn without it: the sum of each pixel's channel
// differences, so red ink on grey counts as black ink on white does.
double inkOf(HWND control, HFONT font)
{
    const auto kept = static_cast<WPARAM>(SendMessageW(control, WM_GETFONT, 0, 0));
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(control)) + 1, L'\0');
    GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    const std::vector<RGBQUAD> withText = drawn(control);
    SetWindowTextW(control, L"");
    const std::vector<RGBQUAD> without = drawn(control);
    SetWindowTextW(control, text.c_str());
    SendMessageW(control, WM_SETFONT, kept, FALSE);

    double ink = 0;
    for (std::size_t i = 0; i < withText.size(); ++i) {
        const RGBQUAD a = withText[i];
        const RGBQUAD b = without[i];
        ink += std::abs(a.rgbRed - b.rgbRed) + std::abs(a.rgbGreen - b.rgbGreen) +
               std::abs(a.rgbBlue - b.rgbBlue);
    }
    return ink;
}

struct BoldText
{
    Window window;
    const char* control;
};

class BoldInkTest : public ::testing::TestWithParam<BoldText>
{
};

// The texts given as bold are drawn bold: each carries at least 1.3 times the ink of the same
// text drawn regular (a true bold face or an emboldened regular face gives 1.5 or more; a bold
// face with the regular strokes gives 1.0).
TEST_P(BoldInkTest, BoldTextCarriesMoreInkThanRegular)
{
    WindowDriver program;
    HWND control = program.control(GetParam().window, GetParam().control);
    ASSERT_NE(control, nullptr);
    auto* own = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    GetObjectW(own, sizeof description, &description);
    description.lfWeight = FW_NORMAL;
    HFONT regular = CreateFontIndirectW(&description);

    const double ratio = inkOf(control, own) / inkOf(control, regular);
    DeleteObject(regular);
    std::printf("%s: bold ink %.2f x regular\n",
                program.text(GetParam().window, GetParam().control).c_str(), ratio);
    EXPECT_GE(ratio, 1.3);
}

INSTANTIATE_TEST_SUITE_P(TitleAndButton, BoldInkTest,
                         ::testing::Values(BoldText{Window::Form1, "Label1"},
                                           BoldText{Window::Form1, "Button1"}),
                         [](const ::testing::TestParamInfo<BoldText>& text) {
                             return std::string(windowName(text.param.window)) + text.param.control;
                         });

} // namespace
} // namespace zeltir::testing
