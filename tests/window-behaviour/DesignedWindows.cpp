/*
 * Writes out the expected design of every window by hand and builds all of them once into a static
 * table. The table holds the title window, the registration window, twenty stage windows and the
 * finish window, in that order. designedWindow picks an entry by the window's number minus one, so
 * the table's order must follow the Window numbering. control finds a control within a window by
 * its name.
 */
#include "DesignedWindows.h"

#include <stdexcept>

namespace zeltir::behaviour {
namespace {

// These are the character heights in pixels for push buttons and large centred labels. Controls
// that set no height take kWindowFontPixels.
constexpr int kButtonPixels = 16;
constexpr int kHeadingPixels = 27;

DesignedWindow title()
{
    // The positional fields are the window, title, client size, closeBox, timer,
    // pictureFromTopLeft, controls and tab order. The title window is the only one drawn from its
    // top left.
    return {
        Window::Form1,
        "Зельтир 2013",
        {854, 588},
        false,
        false,
        true,
        {
            {"Image1", Kind::Picture, {80, 56, 689, 457}, ""},
            {"Label1",
             Kind::CentredLabel,
             {304, 8, 208, 33},
             "Зельтир 2013",
             kHeadingPixels,
             true,
             Ink::Red},
            {"Button1", Kind::PushButton, {216, 529, 150, 33}, "Регистрация", kButtonPixels, true},
            {"Button2", Kind::PushButton, {496, 529, 150, 33}, "Выход", kButtonPixels, true},
        },
        {"Button1", "Button2"}};
}

DesignedWindow registration()
{
    return {Window::Form2,
            "Регистрация участника (команды)",
            {436, 159},
            false,
            false,
            false,
            {
                {"Label1",
                 Kind::Label,
                 {16, 8, 271, 13},
                 "Фамилия Имя (несколько участников через запятую)"},
                {"Edit1", Kind::Edit, {16, 27, 401, 21}, ""},
                {"Label2", Kind::Label, {16, 54, 29, 13}, "Класс"},
                {"ComboBox1", Kind::EditableCombo, {16, 73, 66, 21}, ""},
                {"Label3", Kind::Label, {128, 54, 68, 13}, "Номер школы"},
                {"Edit2", Kind::Edit, {128, 73, 121, 21}, ""},
                {"Button1", Kind::PushButton, {112, 112, 100, 25}, "Пройти зельтир"},
                {"Button2", Kind::PushButton, {240, 112, 100, 25}, "Выход"},
            },
            {"Edit1", "Edit2", "ComboBox1", "Button1", "Button2"}};
}

// All stage windows share one layout and all have a timer. Stage 4 is the only one with a close
// box.
DesignedWindow stage(int n)
{
    const Window window = stageWindow(n);
    // Stage 1's title is the clock. Label1 is 112 pixels wide for "Этап №9" and 127 for "Этап
    // №10", to fit the extra digit. Stage 2's tab order starts at "Выход", and KeyboardTest relies
    // on that.
    return {
        window,
        n == 1 ? "00:00:00" : windowName(window),
        {854, 668},
        n == 4,
        true,
        false,
        {
            {"Image1", Kind::Picture, {20, 47, 810, 540}, ""},
            {"Label1",
             Kind::CentredLabel,
             {352, 8, n <= 9 ? 112 : 127, 33},
             "Этап №" + std::to_string(n),
             kHeadingPixels,
             false,
             Ink::Red},
            {"Label2", Kind::CentredLabel, {20, 608, 213, 33}, "Ключевое слово:", kHeadingPixels},
            {"Edit1", Kind::Edit, {239, 605, 484, 41}, "", kHeadingPixels, false, Ink::Blue},
            {"Button1", Kind::PushButton, {740, 608, 90, 33}, "Далее", kButtonPixels, true},
            {"Button2", Kind::PushButton, {740, 8, 90, 33}, "Выход", kButtonPixels, true},
        },
        n == 2 ? std::vector<std::string>{"Button2", "Button1", "Edit1"}
               : std::vector<std::string>{"Edit1", "Button1", "Button2"}};
}

// The finish window takes no input, so "Выход" is its only tab stop.
DesignedWindow finish()
{
    return {Window::Form23,
            "Зельтир завершен!",
            {854, 668},
            false,
            false,
            false,
            {
                {"Image1", Kind::Picture, {20, 47, 810, 540}, ""},
                {"Label2",
                 Kind::CentredLabel,
                 {20, 608, 250, 33},
                 "Затраченное время:",
                 kHeadingPixels},
                {"Label1", Kind::CentredLabel, {292, 608, 110, 33}, "00:00:00", kHeadingPixels},
                {"Button2", Kind::PushButton, {740, 8, 90, 33}, "Выход", kButtonPixels, true},
            },
            {"Button2"}};
}

// The table holds 23 entries. Position k holds the window numbered k+1, so any reordering here
// breaks designedWindow.
std::vector<DesignedWindow> allWindows()
{
    std::vector<DesignedWindow> windows{title(), registration()};
    for (int n = 1; n <= 20; ++n) {
        windows.push_back(stage(n));
    }
    windows.push_back(finish());
    return windows;
}

} // namespace

// Searches the controls in order and returns the first one whose name matches. An unknown name
// throws out_of_range, naming both the window and the control.
const DesignedControl& DesignedWindow::control(std::string_view name) const
{
    for (const DesignedControl& control : controls) {
        if (control.name == name) {
            return control;
        }
    }
    throw std::out_of_range(windowName(window) + " has no control " + std::string(name));
}

// The table is built on the first call only. A number outside 1 to 23 makes at throw out_of_range;
// for example, number 3 gives index 2, which is stage(1).
const DesignedWindow& designedWindow(Window window)
{
    static const std::vector<DesignedWindow> windows = allWindows();
    return windows.at(static_cast<std::size_t>(static_cast<int>(window) - 1));
}

} // namespace zeltir::behaviour
