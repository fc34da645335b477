// Bold text is drawn bold: a bold text carries at least 1.3 times the ink of the same text drawn
// regular (a true bold face or an emboldened regular one gives 1.5 or more; a bold face with the
// regular strokes gives 1.0).

#include "WindowSetDriver.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace zeltir::behaviour {
namespace {

// What the control's text adds to the control drawn without it: the sum of each pixel's channel
// differences, so red ink on grey counts as black ink on white does.
long inkOf(WindowSetDriver& program, Window window, const char* control)
{
    const std::string text = program.text(window, control);
    const Pixels withText = program.render(window, control);
    program.setText(window, control, "");
    const Pixels without = program.render(window, control);
    program.setText(window, control, text);
    long ink = 0;
    for (std::size_t i = 0; i < withText.rgb.size() && i < without.rgb.size(); ++i) {
        const Rgb& a = withText.rgb[i];
        const Rgb& b = without.rgb[i];
        ink += std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
    }
    return ink;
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
    const long bold = inkOf(*program, window, control);
    program->setBold(window, control, false);
    ASSERT_FALSE(program->font(window, control).bold);
    const long regular = inkOf(*program, window, control);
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
