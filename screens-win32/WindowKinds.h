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

// What a kind of window does with a message of its own; false leaves the message to what every
// window does.
using KindHandler = bool (*)(FormWindow& form, UINT message, WPARAM wParam, LPARAM lParam);

// The window procedure of a kind.
template <KindHandler handle>
LRESULT CALLBACK kindProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    FormWindow* form = FormWindow::attach(window, message, lParam);
    if (!form) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (handle(*form, message, wParam, lParam)) {
        return 0;
    }
    return form->handleCommon(message, wParam, lParam);
}

// The table's handler of the button a WM_COMMAND reports clicked; Handler::None for any other
// message.
inline windowset::Handler clickedHandler(const FormWindow& form, UINT message, WPARAM wParam)
{
    if (message != WM_COMMAND || HIWORD(wParam) != BN_CLICKED) {
        return windowset::Handler::None;
    }
    return form.handlerOf(LOWORD(wParam));
}

} // namespace zeltir::win32
