// The window table against the design written out by hand, and the rules every row must keep.

#include "WindowTable.h"

#include "DesignedWindows.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace zeltir::windowset {
namespace {

// The parameter is a window number. Each test instance looks its design row up once, at
// construction.
class WindowTableTest : public ::testing::TestWithParam<int>
{
  protected:
    const WindowDesign design = windowDesign(Window{GetParam()});
};

// Picture and any value not listed fall through to the final return, so all of them map to
// Picture.
behaviour::Kind designedKind(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return behaviour::Kind::Label;
    case ControlKind::CentredLabel:
        return behaviour::Kind::CentredLabel;
    case ControlKind::Edit:
        return behaviour::Kind::Edit;
    case ControlKind::EditableCombo:
        return behaviour::Kind::EditableCombo;
    case ControlKind::PushButton:
        return behaviour::Kind::PushButton;
    case ControlKind::Picture:
        break;
    }
    return behaviour::Kind::Picture;
}

// Every colour other than Red and Blue maps to Default ink.
behaviour::Ink designedInk(Colour colour)
{
    return colour == Colour::Red    ? behaviour::Ink::Red
           : colour == Colour::Blue ? behaviour::Ink::Blue
                                    : behaviour::Ink::Default;
}

// Checks the table row field by field against the hand-written design from the behaviour
// namespace.
TEST_P(WindowTableTest, IsTheWindowTheDesignGives)
{
    const behaviour::DesignedWindow& designed = behaviour::designedWindow(design.window);
    EXPECT_EQ(design.window, Window{GetParam()});
    EXPECT_EQ(design.title, designed.title);
    EXPECT_EQ(design.clientSize.width, designed.client.width);
    EXPECT_EQ(design.clientSize.height, designed.client.height);
    // A close box is expected exactly when the frame has the system menu and close box.
    EXPECT_EQ(design.frame == Frame::SystemMenuAndCloseBox, designed.closeBox);
    EXPECT_EQ(design.hasTimer, designed.timer);
    EXPECT_EQ(design.placement == PicturePlacement::TopLeft, designed.pictureFromTopLeft);
    EXPECT_EQ(std::vector<std::string>(design.tabOrder.begin(), design.tabOrder.end()),
              designed.tabOrder);
    // ASSERT stops the test before the loop could index past the shorter control list. Controls
    // are then compared by position, so reordering them fails even when the set is unchanged.
    ASSERT_EQ(design.controls.size(), designed.controls.size());
    for (std::size_t i = 0; i < design.controls.size(); ++i) {
        const ControlDesign& control = design.controls[i];
        const behaviour::DesignedControl& expected = designed.controls[i];
        // Tags every failure inside the loop with the control's name.
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(control.name, expected.name);
        EXPECT_EQ(designedKind(control.kind), expected.kind);
        EXPECT_EQ((behaviour::Rect{control.box.left, control.box.top, control.box.width,
                                   control.box.height}),
                  expected.box);
        EXPECT_EQ(control.text, expected.text);
        EXPECT_EQ(control.font.pixels, expected.fontPixels);
        EXPECT_EQ(control.font.bold, expected.bold);
        EXPECT_EQ(designedInk(control.colour), expected.ink);
    }
    // These two constants are the same for every window but are checked once per row.
    EXPECT_EQ(kFontFamily, behaviour::kFontFamily);
    EXPECT_EQ(kWindowFontPixels, behaviour::kWindowFontPixels);
}

TEST_P(WindowTableTest, ButtonsAndOnlyButtonsRunAHandler)
{
    for (const ControlDesign& control : design.controls) {
        // A handler other than None is required exactly on push buttons, so an unwired button and
        // a clickable label both fail.
        EXPECT_EQ(control.kind == ControlKind::PushButton, control.handler != Handler::None)
            << control.name;
    }
}

TEST_P(WindowTableTest, PictureFitsItsBoxUnlessItIsClipped)
{
    const auto image = std::find_if(design.controls.begin(), design.controls.end(),
                                    [](const ControlDesign& c) { return c.name == "Image1"; });
    // A window has an Image1 control exactly when its picture name is non-empty. Windows without a
    // picture stop here.
    ASSERT_EQ(image != design.controls.end(), !design.picture.name.empty());
    if (image == design.controls.end()) {
        return;
    }
    EXPECT_EQ(image->kind, ControlKind::Picture);
    // A centred picture is never scaled down; a clipped one is never cut.
    EXPECT_LE(design.picture.width, image->box.width);
    EXPECT_LE(design.picture.height, image->box.height);
}

// Range excludes its end, so the parameters are 1 to kWindowCount, and each test is named after
// its window.
INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowTableTest, ::testing::Range(1, kWindowCount + 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return windowName(Window{info.param});
                         });

TEST(WindowTable, ClassItemsAreTheDesignsList)
{
    // std::equal with four iterators also fails when the two lists differ in length.
    EXPECT_TRUE(std::equal(kClassItems.begin(), kClassItems.end(),
                           behaviour::kDesignedClassItems.begin(),
                           behaviour::kDesignedClassItems.end()));
}

TEST(WindowTable, AnUnknownControlIsRefused)
{
    // Looking up a name absent from the window throws std::out_of_range instead of returning a
    // default row. A present name returns its design, here the zero clock label.
    EXPECT_THROW(controlDesign(windowDesign(Window::Form23), "Edit1"), std::out_of_range);
    EXPECT_EQ(controlDesign(windowDesign(Window::Form23), "Label1").text, "00:00:00");
}

} // namespace
} // namespace zeltir::windowset
