// What the fields take: the class list and its completion, and text of any length.

#include "DesignedWindows.h"
#include "WindowSetDriver.h"

#include <array>
#include <gtest/gtest.h>
#include <span>

namespace zeltir::behaviour {
namespace {

using Names = std::vector<std::string>;

TEST(ClassListTest, IsFilledByRegistrationAndItsDropDownShowsEveryClassAtOnce)
{
    const auto program = makeDriver();
    EXPECT_TRUE(program->items(Window::Form2, "ComboBox1").empty());
    program->click(Window::Form1, "Button1");
    EXPECT_EQ(program->visibleWindows(), Names{"Form2"});
    EXPECT_EQ(program->items(Window::Form2, "ComboBox1"),
              Names(kDesignedClassItems.begin(), kDesignedClassItems.end()));
    EXPECT_EQ(program->text(Window::Form2, "ComboBox1"), "");
    EXPECT_EQ(program->itemsShownAtOnce(Window::Form2, "ComboBox1"),
              static_cast<int>(kDesignedClassItems.size()));
}

struct Completion
{
    const char* typed;
    const char* shown;
    const char* selected;
};

void expectCompletions(WindowSetDriver& program, std::span<const Completion> cases)
{
    for (const auto& [typed, shown, selected] : cases) {
        SCOPED_TRACE(typed);
        program.setText(Window::Form2, "ComboBox1", "");
        program.type(Window::Form2, "ComboBox1", typed);
        EXPECT_EQ(program.text(Window::Form2, "ComboBox1"), shown);
        EXPECT_EQ(program.selectedText(Window::Form2, "ComboBox1"), selected);
    }
}

TEST(ClassListTest, TypingCompletesToTheFirstItemThatBeginsWithItIgnoringCase)
{
    const auto program = makeDriver();
    program->click(Window::Form1, "Button1");
    // Each one-digit class is an item of its own: "1" is not completed to "10".
    expectCompletions(*program, std::array{Completion{"1", "1", ""}});

    // Items longer than what is typed show the completion at work. Further typing replaces the
    // completed part; text that no item begins with stays as typed.
    const std::vector<std::string> items{"10", "11", "5а", "Пятый"};
    program->setItems(Window::Form2, "ComboBox1", items);
    expectCompletions(*program,
                      std::array{Completion{"1", "10", "0"}, Completion{"5", "5а", "а"},
                                 Completion{"пя", "пятый", "тый"}, Completion{"5б", "5б", ""},
                                 Completion{"12", "12", ""}, Completion{"б", "б", ""}});
    // Enter keeps the text and adds nothing to the list.
    program->pressKey(Key::Enter);
    EXPECT_EQ(program->text(Window::Form2, "ComboBox1"), "б");
    EXPECT_EQ(program->items(Window::Form2, "ComboBox1"), items);
}

TEST(FieldTest, EveryFieldTakesALongPasteWhole)
{
    const auto program = makeDriver();
    program->click(Window::Form1, "Button1");
    // Longer than the 32 767 characters a toolkit's field takes by default.
    std::string pasted;
    for (int letter = 0; letter < 40000; ++letter) {
        pasted += "я";
    }
    const std::pair<Window, const char*> fields[] = {{Window::Form2, "Edit1"},
                                                     {Window::Form2, "ComboBox1"},
                                                     {Window::Form2, "Edit2"},
                                                     {Window::Form3, "Edit1"}};
    for (const auto& [window, field] : fields) {
        SCOPED_TRACE(windowName(window) + " " + field);
        program->paste(window, field, pasted);
        const std::string shown = program->text(window, field);
        EXPECT_EQ(shown.size(), pasted.size());
        EXPECT_TRUE(shown == pasted);
    }
}

} // namespace
} // namespace zeltir::behaviour
