#pragma once

#include "StageTable.h"

#include <string>

namespace zeltir {

// The program's windows, in creation order; the value is the number in the window's name.
enum class Window
{
    Form1 = 1,
    Form2,
    Form3,
    Form4,
    Form5,
    Form6,
    Form7,
    Form8,
    Form9,
    Form10,
    Form11,
    Form12,
    Form13,
    Form14,
    Form15,
    Form16,
    Form17,
    Form18,
    Form19,
    Form20,
    Form21,
    Form22,
    Form23,
};

// The controls the contest reads or writes through a ScreenSet.
enum class Control
{
    Edit1,
    Edit2,
    ComboBox1,
    Label1
};

// The windows in order: the title window, the registration window, one window a stage, the
// finish window. Code names these constants, never a number, so that a stage added or taken
// away moves the finish window with it.
inline constexpr Window kTitleWindow = Window::Form1;
inline constexpr Window kRegistrationWindow = Window::Form2;

// The window of stage n (1..kStageCount), the first right after the registration window.
constexpr Window stageWindow(int stage)
{
    return Window{static_cast<int>(kRegistrationWindow) + stage};
}

inline constexpr Window kFinishWindow = Window{static_cast<int>(stageWindow(kStageCount)) + 1};
inline constexpr int kWindowCount = static_cast<int>(kFinishWindow);
// The enumeration ends with the finish window: a stage added or taken away needs one name more or
// less above, and this line edited to the new last name.
static_assert(kFinishWindow == Window::Form23,
              "Window in core/Window.h: the last name must be the finish window's, one after the "
              "last stage's");

// The stage (1..kStageCount) whose window this is; 0 for the other windows.
constexpr int stageOf(Window window)
{
    const int stage = static_cast<int>(window) - static_cast<int>(stageWindow(1)) + 1;
    return stage >= 1 && stage <= kStageCount ? stage : 0;
}

// The window whose title is the contest clock.
inline constexpr Window kClockWindow = stageWindow(kClockStage);

// The object name of a window or control: "Form3", "Edit1".
std::string windowName(Window window);
std::string controlName(Control control);

} // namespace zeltir
