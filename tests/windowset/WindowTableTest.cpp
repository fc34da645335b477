// Rules every row of the window table must keep, whatever a later edit changes in it.

#include "WindowTable.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace zeltir::windowset {
namespace {

bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::Edit || kind == ControlKind::EditableCombo ||
           kind == ControlKind::PushButton;
}

class WindowTableTest : public ::testing::TestWithParam<int>
{
  protected:
    const WindowDesign design = windowDesign(Window{GetParam()});
};

TEST_P(WindowTableTest, ControlsHaveOneNameEachAndLieInsideTheWindow)
{
    EXPECT_EQ(design.window, Window{GetParam()});
    std::set<std::string_view> names;
    for (const ControlDesign& control : design.controls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        EXPECT_GE(control.box.left, 0) << control.name;
        EXPECT_GE(control.box.top, 0) << control.name;
        EXPECT_LE(control.box.left + control.box.width, design.clientSize.width) << control.name;
        EXPECT_LE(control.box.top + control.box.height, design.clientSize.height) << control.name;
    }
}

TEST_P(WindowTableTest, TabOrderHoldsEveryControlThatTakesTheFocusOnce)
{
    std::vector<std::string_view> focusable;
    for (const ControlDesign& control : design.controls) {
        if (takesFocus(control.kind)) {
            focusable.push_back(control.name);
        }
    }
    std::vector<std::string_view> tabOrder = design.tabOrder;
    std::sort(focusable.begin(), focusable.end());
    std::sort(tabOrder.begin(), tabOrder.end());
    EXPECT_EQ(tabOrder, focusable);
}

TEST_P(WindowTableTest, ButtonsAndOnlyButtonsRunAHandler)
{
    for (const ControlDesign& control : design.controls) {
        EXPECT_EQ(control.kind == ControlKind::PushButton, control.handler != Handler::None)
            << control.name;
    }
}

TEST_P(WindowTableTest, PictureFitsItsBoxUnlessItIsClipped)
{
    const auto image = std::find_if(design.controls.begin(), design.controls.end(),
                                    [](const ControlDesign& c) { return c.name == "Image1"; });
    ASSERT_EQ(image != design.controls.end(), !design.picture.name.empty());
    if (image == design.controls.end()) {
        return;
    }
    EXPECT_EQ(image->kind, ControlKind::Picture);
    // A centred picture is never scaled down; a clipped one is never cut.
    EXPECT_LE(design.picture.width, image->box.width);
    EXPECT_LE(design.picture.height, image->box.height);
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowTableTest, ::testing::Range(1, kWindowCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return windowName(Window{info.param});
                         });

TEST(WindowTable, AnUnknownControlIsRefused)
{
    EXPECT_THROW(controlDesign(windowDesign(Window::Form23), "Edit1"), std::out_of_range);
    EXPECT_EQ(controlDesign(windowDesign(Window::Form23), "Label1").text, "00:00:00");
}

} // namespace
} // namespace zeltir::windowset
