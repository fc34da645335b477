#pragma once

#include "FormWindow.h"

// The four kinds of window, each with a window class and a procedure of its own.
namespace zeltir::win32 {

// Form1: "Регистрация" and "Выход".
extern const WindowKind kTitleKind;
// Form2: "Пройти зельтир" and "Выход".
extern const WindowKind kRegistrationKind;
// Form3 … Form22: "Далее", "Выход" and the clock timer.
extern const WindowKind kStageKind;
// Form23: "Выход".
extern const WindowKind kFinishKind;

} // namespace zeltir::win32
