// Bold text is drawn bold: a bold text carries clearly more ink than the same text drawn regular.

#include "WindowSetDriver.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace zeltir::behaviour {
namespace {

// How far the drawing departs from its background, the colour most of its pixels have, summed
// over every pixel and channel.
long ink(const Pixels& pixels)
{
    std::map<std::tuple<int, int, int>, int> counts;
    for (const Rgb& pixel : pixels.rgb) {
        ++counts[{pixel.red, pixel.green, pixel.blue}];
    }
    const auto background =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto [red, green, blue] = background->first;
    long sum = 0;
    for (const Rgb& pixel : pixels.rgb) {
        sum +=
            std::abs(pixel.red - red) + std::abs(pixel.green - green) + std::abs(pixel.blue - blue);
    }
    return sum;
}

struct BoldText
{
    Window window;
    const char* control;
};

void PrintTo(const BoldText& text, std::ostream* out)
{
    *out << windowName(text.window) << '.' << text.control;
}

class BoldInkTest : public ::testing::TestWithParam<BoldText>
{
};

TEST_P(BoldInkTest, ABoldTextCarriesAtLeastOnePointThreeTimesTheInkOfItsRegularSelf)
{
    const auto [window, control] = GetParam();
    const auto program = makeDriver();
    ASSERT_TRUE(program->font(window, control).bold);
    const long bold = ink(program->render(window, control));
    program->setBold(window, control, false);
    ASSERT_FALSE(program->font(window, control).bold);
    const long regular = ink(program->render(window, control));
    ASSERT_GT(regular, 0);
    EXPECT_GE(static_cast<double>(bold) / static_cast<double>(regular), 1.3)
        << bold << " against " << regular;
}

INSTANTIATE_TEST_SUITE_P(BoldTexts, BoldInkTest,
                         ::testing::Values(BoldText{Window::Form1, "Label1"},
                                           BoldText{Window::Form1, "Button1"},
                                           BoldText{Window::Form3, "Button1"}),
                         [](const auto& info) {
                             return windowName(info.param.window) + info.param.control;
                         });

} // namespace
} // namespace zeltir::behaviour
