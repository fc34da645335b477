#pragma once

#include "Pictures.h"
#include "Window.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's windows as data, for every window layer to build from. Sizes and
// positions are pixels at 96 dpi in client coordinates; texts are UTF-8. Nothing here depends on
// a toolkit.
namespace zeltir::windowset {

struct Size
{
    int width;
    int height;
};

// A control's place in its window's client area.
struct Box
{
    int left;
    int top;
    int width;
    int height;
};

// Every window draws in Tahoma on the system's button-face colour. A control that sets no font of
// its own uses the window font: Tahoma with an 11-pixel character height, not bold.
inline constexpr std::string_view kFontFamily = "Tahoma";
inline constexpr int kWindowFontPixels = 11;

struct RgbColour
{
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
};

// The button-face colour as Windows' default theme has it from Windows 7 on. The Qt windows draw
// on it, the Win32 windows on the system's own (this one unless a theme changes it), and a picture
// made to fill its box takes it in its margins, so that they match the window around it.
inline constexpr RgbColour kWindowBackground{240, 240, 240};

struct Font
{
    int pixels = kWindowFontPixels;
    bool bold = false;
};

enum class ControlKind
{
    Label,         // text left-aligned, vertically centred
    CentredLabel,  // text centred both ways
    Edit,          // single line, no length limit, starts empty
    EditableCombo, // drop-down list whose field takes typed text
    PushButton,    // never a default or cancel button; Enter and Space press it when focused
    Picture        // Image1: shows its window's picture (see WindowDesign::placement)
};

// The colour of a control's text; Default keeps the system's window text colour.
enum class Colour
{
    Default,
    Red,
    Blue
};

// The colour a layer draws a control's text in: none for Default, which keeps the system's.
constexpr std::optional<RgbColour> textColour(Colour colour)
{
    switch (colour) {
    case Colour::Red:
        return RgbColour{255, 0, 0};
    case Colour::Blue:
        return RgbColour{0, 0, 255};
    case Colour::Default:
        break;
    }
    return std::nullopt;
}

// What pressing a push button does, by the contest operation it runs.
enum class Handler
{
    None,
    OpenRegistration, // title "Регистрация": hide Form1, fill the class list, show Form2
    CloseProgram,     // title "Выход": close Form1, which ends the program; nothing is written
    StartRun,         // registration "Пройти зельтир"
    LeaveBeforeStart, // registration "Выход"
    SubmitAnswer,     // stage "Далее"
    LeaveStage,       // stage "Выход"
    LeaveFinished     // finish "Выход"
};

// Labels size themselves to their text and keep their left edge: a label's box is its size for
// the text given here, and a font that draws the text wider widens it to the right.
struct ControlDesign
{
    ControlKind kind;
    std::string_view name;
    Box box;
    std::string text;
    Font font = {};
    Colour colour = Colour::Default;
    Handler handler = Handler::None;
};

enum class Frame
{
    NoCaptionButtons, // a title bar and nothing else: no system menu, minimise, maximise or close
    SystemMenuAndCloseBox // a stage the stage table gives a close box: it only hides the window
};

enum class PicturePlacement
{
    Centred, // centred in the box; a larger picture is scaled down with its proportions kept
    TopLeft  // drawn at its own size from the box's top-left corner, clipped to the box
};

// The four kinds of window. A layer may make each kind in a class of its own; every window of a
// kind differs from the others only by its row.
enum class WindowKind
{
    Title,
    Registration,
    Stage,
    Finish
};

// The window set in creation order. The first made is the main window: it has no owner and owns
// every other window, which keeps them off the taskbar.
inline constexpr std::array<Window, kWindowCount> kCreationOrder = [] {
    std::array<Window, kWindowCount> order{};
    for (int number = 1; number <= kWindowCount; ++number) {
        order[static_cast<std::size_t>(number - 1)] = Window{number};
    }
    return order;
}();
inline constexpr Window kMainWindow = kCreationOrder.front();

// One window: a fixed-size frame centred on the desktop the first time it is shown. When it is
// shown, the keyboard focus goes to the first control of its tab order.
struct WindowDesign
{
    Window window;
    WindowKind kind;
    // The main window has none.
    std::optional<Window> owner;
    Size clientSize;
    // The title at creation. The clock window's is the contest clock; the other stages replace
    // theirs with the clock at their timer's first tick.
    std::string title;
    Frame frame;
    PictureFile picture;
    PicturePlacement placement;
    // In creation order.
    std::vector<ControlDesign> controls;
    // Control names; the controls not named here never take the focus.
    std::vector<std::string_view> tabOrder;
    // Stage windows own a timer "Timer1" ticking every kTimerIntervalMs from creation on.
    bool hasTimer;
};

inline constexpr int kTimerIntervalMs = 1000;

// The window as it is created. Every window exists from start-up, made in kCreationOrder.
WindowDesign windowDesign(Window window);
// The control of that name; the window must have it.
const ControlDesign& controlDesign(const WindowDesign& window, std::string_view name);

// The registration window's class list (ComboBox1), added by "Регистрация" rather than at
// creation, and the height of its items.
inline constexpr std::array<std::string_view, 11> kClassItems{"1", "2", "3", "4",  "5", "6",
                                                              "7", "8", "9", "10", "11"};
inline constexpr int kClassItemHeight = 13;
// Its drop-down shows every item at once, with no scroll bar.
inline constexpr int kClassListVisibleItems = static_cast<int>(kClassItems.size());

// The most characters a field (an Edit, or an EditableCombo's field) takes: no limit of its own,
// only the largest a toolkit's field can hold.
inline constexpr int kFieldLengthLimit = std::numeric_limits<int>::max();

} // namespace zeltir::windowset
