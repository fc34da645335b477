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

// The title and registration windows, one window a stage, the finish window.
inline constexpr int kWindowCount = kStageCount + 3;
// A stage added or taken away moves the finish window, which the window rules and both layers name
// Form23: that name would then be another window's.
static_assert(static_cast<int>(Window::Form23) == kWindowCount,
              "Window in core/Window.h: Form23 is the finish window, after the last stage's");

// The window of stage n (1..20): Form3 for stage 1, Form22 for stage 20.
constexpr Window stageWindow(int stage)
{
    return Window{static_cast<int>(Window::Form3) + stage - 1};
}

// The stage (1..20) whose window this is; 0 for the other windows.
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
