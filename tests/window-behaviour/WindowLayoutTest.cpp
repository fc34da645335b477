// Every window as the design gives it, scaled by its window font's text height at the screen's
// dpi, and the whole set fitted to a screen too small for that scale.

#include "DesignedWindows.h"
#include "WindowSetDriver.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>

namespace zeltir::behaviour {
namespace {

struct Display
{
    const char* name;
    DisplayFacts facts;
};

void PrintTo(const Display& display, std::ostream* out)
{
    *out << display.name;
}

// The design's pixels at a text height; a layer may round either way.
int scaled(int pixels, double scale)
{
    return static_cast<int>(std::lround(pixels * scale));
}

void expectNear(int seen, int expected, const char* what)
{
    EXPECT_LE(std::abs(seen - expected), 1) << what << ": " << seen << " for " << expected;
}

// The window and every control of it at `scale` times the design, its window font at
// `windowFontPixels`.
void expectWindowAtScale(WindowSetDriver& program, const DesignedWindow& designed, double scale,
                         int windowFontPixels)
{
    SCOPED_TRACE(windowName(designed.window));
    const Size client = program.clientSize(designed.window);
    expectNear(client.width, scaled(designed.client.width, scale), "client width");
    expectNear(client.height, scaled(designed.client.height, scale), "client height");
    EXPECT_EQ(program.title(designed.window), designed.title);
    EXPECT_EQ(program.hasCloseBox(designed.window), designed.closeBox);
    for (const DesignedControl& control : designed.controls) {
        if (control.kind == Kind::Picture) {
            continue;
        }
        SCOPED_TRACE(control.name);
        const Rect box = program.box(designed.window, control.name);
        expectNear(box.left, scaled(control.box.left, scale), "left");
        expectNear(box.top, scaled(control.box.top, scale), "top");
        expectNear(box.height, scaled(control.box.height, scale), "height");
        const bool label = control.kind == Kind::Label || control.kind == Kind::CentredLabel;
        if (label) {
            // A label keeps its left edge and grows to fit its text.
            EXPECT_GE(box.width, scaled(control.box.width, scale) - 1);
        } else {
            expectNear(box.width, scaled(control.box.width, scale), "width");
        }
        if (!control.text.empty()) {
            EXPECT_EQ(program.text(designed.window, control.name), control.text);
        }
        const FontSeen font = program.font(designed.window, control.name);
        EXPECT_EQ(font.family, kFontFamily);
        // The window font follows the dpi; a control's own font the text height.
        expectNear(font.pixels,
                   control.fontPixels == kWindowFontPixels ? windowFontPixels
                                                           : scaled(control.fontPixels, scale),
                   "font pixels");
        EXPECT_EQ(font.bold, control.bold);
        if (control.ink != Ink::Default) {
            EXPECT_EQ(program.textColour(designed.window, control.name),
                      control.ink == Ink::Red ? (Rgb{255, 0, 0}) : (Rgb{0, 0, 255}));
        }
    }
}

// The window font's character height and Tahoma's text height in it at a dpi, as Windows gives
// them.
struct WindowFont
{
    int dpi;
    int pixels;
    int textHeight;
};

constexpr WindowFont kWindowFonts[] = {{96, 11, 13}, {120, 14, 17}, {144, 17, 21}};

class WindowLayoutTest : public ::testing::TestWithParam<Display>
{
};

TEST_P(WindowLayoutTest, EveryWindowIsTheDesignTimesItsTextHeightOverThirteen)
{
    const DisplayFacts& display = GetParam().facts;
    const auto* font = std::find_if(std::begin(kWindowFonts), std::end(kWindowFonts),
                                    [&](const WindowFont& at) { return at.dpi == display.dpi; });
    ASSERT_NE(font, std::end(kWindowFonts));
    const auto program = makeDriver(display);
    const double scale = static_cast<double>(font->textHeight) / kTextHeightAt96Dpi;
    for (int number = 1; number <= kWindowCount; ++number) {
        expectWindowAtScale(*program, designedWindow(Window{number}), scale, font->pixels);
    }
}

// The rule's windows fit these screens: 120 dpi on 1920 × 1080 makes a stage window 1117 × 874.
INSTANTIATE_TEST_SUITE_P(Dpi, WindowLayoutTest,
                         ::testing::Values(Display{"dpi96", {96, {1920, 1080}}},
                                           Display{"dpi120", {120, {1920, 1080}}},
                                           Display{"dpi144", {144, {2560, 1600}}}),
                         [](const auto& info) { return std::string(info.param.name); });

bool inside(const Rect& inner, const Rect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top &&
           inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

class WindowFitTest : public ::testing::TestWithParam<Display>
{
};

TEST_P(WindowFitTest, EveryFrameLiesOnTheWorkAreaAtOneScaleAsLargeAsFits)
{
    const auto program = makeDriver(GetParam().facts);
    const Rect area = program->workArea();
    // The stage windows are the largest: their scale is the one all windows share.
    const double scale = static_cast<double>(program->clientSize(Window::Form3).height) /
                         designedWindow(Window::Form3).client.height;
    for (int number = 1; number <= kWindowCount; ++number) {
        const Window window{number};
        SCOPED_TRACE(windowName(window));
        program->present(window);
        EXPECT_TRUE(inside(program->frame(window), area));
        const DesignedWindow& designed = designedWindow(window);
        const Size client = program->clientSize(window);
        expectNear(client.width, scaled(designed.client.width, scale), "client width");
        expectNear(client.height, scaled(designed.client.height, scale), "client height");
        // The controls come with it: the answer field and "Далее" stay on the screen.
        for (const DesignedControl& control : designed.controls) {
            if (control.kind != Kind::Picture) {
                const Rect box = program->box(window, control.name);
                EXPECT_LE(box.left + box.width, client.width) << control.name;
                EXPECT_LE(box.top + box.height, client.height) << control.name;
            }
        }
    }
    // As large as fits: one text-height step larger would not.
    const Rect stage = program->frame(Window::Form3);
    const double step = 1.0 + 1.0 / program->textHeight(Window::Form3);
    EXPECT_TRUE(stage.height * step > area.height || stage.width * step > area.width)
        << stage.width << " x " << stage.height << " in " << area.width << " x " << area.height;
}

INSTANTIATE_TEST_SUITE_P(SmallScreens, WindowFitTest,
                         ::testing::Values(Display{"dpi120on1366x768", {120, {1366, 768}}},
                                           Display{"dpi144on1920x1080", {144, {1920, 1080}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlacementTest, EveryWindowIsCentredOnTheDesktopWhenFirstShown)
{
    const auto program = makeDriver();
    const Rect desktop = program->desktop();
    for (Window window : {Window::Form1, Window::Form2, Window::Form6, Window::Form23}) {
        SCOPED_TRACE(windowName(window));
        program->present(window);
        const Rect frame = program->frame(window);
        expectNear(frame.left + frame.width / 2, desktop.left + desktop.width / 2, "centre x");
        expectNear(frame.top + frame.height / 2, desktop.top + desktop.height / 2, "centre y");
    }
}

TEST(WindowPlacementTest, AWindowShownAgainIsLeftWhereItWas)
{
    const auto program = makeDriver();
    for (Window window : {Window::Form2, Window::Form6}) {
        SCOPED_TRACE(windowName(window));
        program->present(window);
        program->moveFrame(window, 10, 20);
        program->hide(window);
        program->present(window);
        const Rect frame = program->frame(window);
        EXPECT_EQ(frame.left, 10);
        EXPECT_EQ(frame.top, 20);
    }
}

} // namespace
} // namespace zeltir::behaviour
