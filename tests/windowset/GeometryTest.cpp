// The dpi rule, the fit to the work area, centring and the pictures' and labels' places, in plain
// numbers.

#include "Geometry.h"

#include <array>
#include <gtest/gtest.h>

namespace zeltir::windowset {
namespace {

// Client sizes the three designed windows have at 96 dpi; the 96-dpi case below expects them back
// unchanged, so a text height of 13 is the rule's unit.
constexpr Size kTitle{854, 588};
constexpr Size kRegistration{436, 159};
constexpr Size kStage{854, 668};
// A frame with a 26-pixel title bar and 3-pixel borders.
constexpr Margins kFrame{3, 26, 3, 3};

// The taskbar is taken off the bottom of the work area only, so screen(120, 1366, 768, 40) gives a
// 1366x728 work area inside a 1366x768 desktop.
Display screen(int dpi, int width, int height, int taskbar)
{
    return {dpi, {0, 0, width, height - taskbar}, {0, 0, width, height}};
}

TEST(Geometry, WindowFontScalesWithTheDpi)
{
    EXPECT_EQ(dpiFontPixels(96), 11);
    EXPECT_EQ(dpiFontPixels(120), 14);
    EXPECT_EQ(dpiFontPixels(144), 17);
    EXPECT_EQ(dpiFontPixels(192), 22);
}

// Rounding each part on its own gives 17 + 4 = 21 at 17 pixels, from an ascent of 17.008 and a
// descent of 3.51.
TEST(Geometry, TextHeightIsTheRoundedAscentAndDescent)
{
    // Tahoma: 2049 and 423 of 2048 units.
    EXPECT_EQ(windowsTextHeight(11, 2049, 423, 2048), 13);
    EXPECT_EQ(windowsTextHeight(14, 2049, 423, 2048), 17);
    EXPECT_EQ(windowsTextHeight(17, 2049, 423, 2048), 21);
}

// A Scale multiplies by its fraction: 668 * 17 / 13 is 873.54, which gives 874. Comparison is by
// the fraction's value: 699/668 is about 1.046, below 17/13's 1.308.
TEST(Geometry, ScaleRoundsHalvesAwayFromZero)
{
    EXPECT_EQ((Scale{3, 2}(1)), 2);
    EXPECT_EQ((Scale{3, 2}(-1)), -2);
    EXPECT_EQ((Scale{17, 13}(668)), 874);
    EXPECT_TRUE((Scale{699, 668} < Scale{17, 13}));
    EXPECT_FALSE((Scale{17, 13} < Scale{17, 13}));
}

// One screen's expected outcome: the client sizes of the title, registration and stage windows,
// the pixel sizes of the default, 27-pixel heading and 16-pixel bold button fonts, and whether the
// fit overrode the dpi rule.
struct RuleCase
{
    const char* name;
    Display display;
    int textHeight;
    Size title, registration, stage;
    int windowFont, headingFont, buttonFont;
    bool fitted;
};

// Lets gtest name a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const RuleCase& rule, std::ostream* out)
{
    *out << rule.name;
}

class DpiRule : public ::testing::TestWithParam<RuleCase>
{
};

// Where the windows fit, the rule alone decides; where they would not, every window takes the
// largest scale at which the tallest (or widest) of them fits, and the fonts follow it.
TEST_P(DpiRule, ScalesEveryWindowAlike)
{
    const RuleCase& rule = GetParam();
    // The frame takes part only in the fit test: 6 pixels of width and 29 of height are added to
    // each scaled client size before it is compared with the work area.
    const Layout layout(rule.display, rule.textHeight, kFrame);
    EXPECT_EQ(layout.fitted(), rule.fitted);
    const Size title = layout.clientSize(kTitle);
    const Size registration = layout.clientSize(kRegistration);
    const Size stage = layout.clientSize(kStage);
    EXPECT_EQ(title.width, rule.title.width);
    EXPECT_EQ(title.height, rule.title.height);
    EXPECT_EQ(registration.width, rule.registration.width);
    EXPECT_EQ(registration.height, rule.registration.height);
    EXPECT_EQ(stage.width, rule.stage.width);
    EXPECT_EQ(stage.height, rule.stage.height);
    EXPECT_EQ(layout.windowFontPixels(), rule.windowFont);
    // A default Font stands for the window font, so it must match windowFontPixels at every scale.
    EXPECT_EQ(layout.fontPixels(Font{}), rule.windowFont);
    // Fonts follow the same scale as the sizes: 27 * 17 / 13 is 35.3, giving 35, and 27 * 699 /
    // 668 is 28.25, giving 28.
    EXPECT_EQ(layout.fontPixels(Font{27}), rule.headingFont);
    EXPECT_EQ(layout.fontPixels(Font{16, true}), rule.buttonFont);
}

// Unfitted scales are the text height over 13. For example, 17/13 turns 854x588 into 1117x769, and
// 854 * 17 / 13 + 6 still fits 1920. In the narrow case, 800 - 6 = 794 is the widest client,
// giving fonts of 10, 25 and 15.
INSTANTIATE_TEST_SUITE_P(
    Screens, DpiRule,
    ::testing::Values(RuleCase{"At96Dpi", screen(96, 1366, 768, 40), 13, kTitle, kRegistration,
                               kStage, 11, 27, 16, false},
                      RuleCase{"At120DpiOnFullHd",
                               screen(120, 1920, 1080, 40),
                               17,
                               {1117, 769},
                               {570, 208},
                               {1117, 874},
                               14,
                               35,
                               21,
                               false},
                      // 874 + 29 > 728: the stage's height decides, 699 of 668.
                      RuleCase{"At120DpiOn1366x768",
                               screen(120, 1366, 768, 40),
                               17,
                               {894, 615},
                               {456, 166},
                               {894, 699},
                               12,
                               28,
                               17,
                               true},
                      // 1079 + 29 > 1040: 1011 of 668.
                      RuleCase{"At144DpiOnFullHd",
                               screen(144, 1920, 1080, 40),
                               21,
                               {1293, 890},
                               {660, 241},
                               {1293, 1011},
                               17,
                               41,
                               24,
                               true},
                      // Narrow and tall: the width decides, 794 of 854.
                      RuleCase{"At96DpiOnANarrowScreen",
                               screen(96, 800, 1280, 0),
                               13,
                               {794, 547},
                               {405, 148},
                               {794, 621},
                               10,
                               25,
                               15,
                               true}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

// Checks every window of the set, not only the three sample sizes, on four screens, including
// 1024x600 without a taskbar.
TEST(Geometry, EveryWindowOfTheSetFitsTheWorkAreaWithItsFrame)
{
    for (const Display& display : {screen(120, 1366, 768, 40), screen(144, 1920, 1080, 40),
                                   screen(144, 1366, 768, 40), screen(96, 1024, 600, 0)}) {
        // The text height here is 1.5 times the dpi font, cut down by integer division: 21 at 120
        // dpi and 25 at 144. This is taller than the measured Tahoma heights, so these screens are
        // pushed further into fitting.
        const Layout layout(display, dpiFontPixels(display.dpi) * 3 / 2, kFrame);
        for (int number = 1; number <= kWindowCount; ++number) {
            const Size client = layout.clientSize(windowDesign(Window{number}).clientSize);
            // The frame is added back, so the whole outer window, not just its client area, must
            // lie within the work area.
            EXPECT_LE(client.width + kFrame.left + kFrame.right, display.workArea.width);
            EXPECT_LE(client.height + kFrame.top + kFrame.bottom, display.workArea.height);
        }
    }
}

TEST(Geometry, TheFitCountsWithTheLargestFrameOfTheSetOrAnAmpleOneWhereNoneIsMeasured)
{
    // Each side of a different frame is the larger.
    const auto measured = [](Frame frame) {
        // The expected maximum takes left 4 and bottom 5 from the first frame, and top 26 and
        // right 3 from the second.
        return frame == Frame::SystemMenuAndCloseBox ? Margins{4, 20, 2, 5} : Margins{3, 26, 3, 3};
    };
    const Margins largest = fittingFrame(96, measured);
    EXPECT_EQ((std::array{largest.left, largest.top, largest.right, largest.bottom}),
              (std::array{4, 26, 3, 5}));
    for (const auto& [dpi, border, titleBar] : {std::array{96, 4, 32}, std::array{144, 6, 48}}) {
        // With no measuring function, the ample frame is 4-pixel borders and a 32-pixel title bar
        // at 96 dpi, and 1.5 times that at 144.
        const Margins ample = fittingFrame(dpi, nullptr);
        EXPECT_EQ((std::array{ample.left, ample.top, ample.right, ample.bottom}),
                  (std::array{border, titleBar, border, border}))
            << dpi;
    }
}

TEST(Geometry, FrameIsCentredOnTheDesktop)
{
    const Display display = screen(96, 1920, 1080, 40);
    // Centring uses the desktop, not the work area: (1920 - 860) / 2 = 530 and (1080 - 697) / 2 =
    // 191.5, expected as 191.
    const Point origin = centredFrameOrigin({860, 697}, display);
    EXPECT_EQ(origin.x, 530);
    EXPECT_EQ(origin.y, 191);

    // Two screens side by side: the bounding box of both.
    const Display twoScreens{96, {-1920, 0, 3840, 1040}, {-1920, 0, 3840, 1080}};
    // -1920 + (3840 - 860) / 2 gives -430, left of the primary screen's origin.
    EXPECT_EQ(centredFrameOrigin({860, 697}, twoScreens).x, -430);
}

TEST(Geometry, FrameReachingUnderTheTaskbarIsMovedOntoTheWorkArea)
{
    // Centred, their bottoms would be under a taskbar from 1040 on.
    const Display display = screen(144, 1920, 1080, 40);
    // Centred, the frame would start at y 20 and end at 1060, so it is moved to 1040 - 1040 = 0.
    // For 1028, 1040 - 1028 gives 12.
    EXPECT_EQ(centredFrameOrigin({1298, 1040}, display).y, 0);
    EXPECT_EQ(centredFrameOrigin({1298, 1028}, display).y, 12);
    // A panel at the top: the frame stays below it.
    const Display topPanel{96, {0, 27, 1366, 741}, {0, 0, 1366, 768}};
    // Centred at y 19, the frame would sit over the panel's 27 pixels, so it is moved down to the
    // work area's top.
    EXPECT_EQ(centredFrameOrigin({860, 730}, topPanel).y, 27);
    // One larger than the work area stays centred.
    EXPECT_EQ(centredFrameOrigin({860, 760}, topPanel).y, 4);
}

struct PictureCase
{
    const char* name;
    Size picture;
    PicturePlacement placement;
    Box drawn;
};

void PrintTo(const PictureCase& picture, std::ostream* out)
{
    *out << picture.name;
}

class PicturePlace : public ::testing::TestWithParam<PictureCase>
{
};

TEST_P(PicturePlace, InItsBox)
{
    const PictureCase& picture = GetParam();
    // Every case uses one 810x540 box at (20, 47). For example, a 1620x540 picture halves to
    // 810x270 and is centred vertically at 47 + 135 = 182.
    const Box drawn = placePicture({20, 47, 810, 540}, picture.picture, picture.placement);
    EXPECT_EQ(drawn.left, picture.drawn.left);
    EXPECT_EQ(drawn.top, picture.drawn.top);
    EXPECT_EQ(drawn.width, picture.drawn.width);
    EXPECT_EQ(drawn.height, picture.drawn.height);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PicturePlace,
    ::testing::Values(
        PictureCase{
            "SmallerIsCentredAtItsSize", {676, 540}, PicturePlacement::Centred, {87, 47, 676, 540}},
        PictureCase{"FillingIsCentred", {810, 540}, PicturePlacement::Centred, {20, 47, 810, 540}},
        PictureCase{
            "TinyIsNeverScaledUp", {100, 50}, PicturePlacement::Centred, {375, 292, 100, 50}},
        PictureCase{
            "WiderIsScaledToTheWidth", {1620, 540}, PicturePlacement::Centred, {20, 182, 810, 270}},
        PictureCase{"TallerIsScaledToTheHeight",
                    {540, 1080},
                    PicturePlacement::Centred,
                    {290, 47, 270, 540}},
        PictureCase{
            "TopLeftKeepsItsSize", {1620, 540}, PicturePlacement::TopLeft, {20, 47, 1620, 540}}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

// The label keeps its left edge and widens only when the text is wider, so its width is the larger
// of the box width and the text width: 290 replaces 271, while 250 leaves 271.
TEST(Geometry, LabelWidensToTheRightOnlyForAWiderText)
{
    const Box wider = labelBox({16, 8, 271, 13}, 290);
    EXPECT_EQ(wider.left, 16);
    EXPECT_EQ(wider.width, 290);
    EXPECT_EQ(labelBox({16, 8, 271, 13}, 250).width, 271);
}

} // namespace
} // namespace zeltir::windowset
