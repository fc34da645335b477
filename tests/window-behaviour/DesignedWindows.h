#pragma once

#include "Window.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The windows as the contest's design gives them, written out by hand: the oracle of the window
// behaviour tests and of the window table's own test. It is never read from the window table, so
// that a wrong number there cannot pass as right. Sizes and positions are pixels at 96 dpi in
// client coordinates; texts are UTF-8.
namespace zeltir::behaviour {

struct Rect
{
    int left;
    int top;
    int width;
    int height;

    bool operator==(const Rect&) const = default;
};

struct Size
{
    int width;
    int height;

    bool operator==(const Size&) const = default;
};

enum class Kind
{
    Label,
    CentredLabel,
    Edit,
    EditableCombo,
    PushButton,
    Picture
};

enum class Ink
{
    Default,
    Red,
    Blue
};

// The window font: Tahoma with an 11-pixel character height, 13 pixels of text height at 96 dpi.
inline constexpr std::string_view kFontFamily = "Tahoma";
inline constexpr int kWindowFontPixels = 11;
inline constexpr int kTextHeightAt96Dpi = 13;

struct DesignedControl
{
    std::string name;
    Kind kind;
    Rect box;
    std::string text;
    int fontPixels = kWindowFontPixels;
    bool bold = false;
    Ink ink = Ink::Default;
};

struct DesignedWindow
{
    Window window;
    std::string title;
    Size client;
    // Stage 4's window alone has the system menu with its close box; the others no caption button.
    bool closeBox = false;
    // The stage windows' one-second Timer1.
    bool timer = false;
    // The title picture is drawn from the top left of its box; the others are centred.
    bool pictureFromTopLeft = false;
    // In the order the design lists them.
    std::vector<DesignedControl> controls;
    std::vector<std::string> tabOrder;

    const DesignedControl& control(std::string_view name) const;
};

// Form1 to Form23.
const DesignedWindow& designedWindow(Window window);

// The class list "Регистрация" appends to the registration window's ComboBox1.
inline constexpr std::array<std::string_view, 11> kDesignedClassItems{"1", "2", "3", "4",  "5", "6",
                                                                      "7", "8", "9", "10", "11"};

} // namespace zeltir::behaviour
