#include "Win32ScreenSet.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

LRESULT CALLBACK titleProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    FormWindow* form = FormWindow::attach(window, message, lParam);
    if (!form) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        Win32ScreenSet& screens = form->context().screens;
        switch (form->handlerOf(LOWORD(wParam))) {
        case windowset::Handler::OpenRegistration:
            // The class list is filled now, not at start-up.
            form->run([&] {
                screens.hide(Window::Form1);
                screens.appendItems(Window::Form2, Control::ComboBox1, windowset::kClassItems);
                screens.show(Window::Form2);
            });
            return 0;
        case windowset::Handler::CloseProgram:
            form->run([&] { screens.close(Window::Form1); });
            return 0;
        default:
            break;
        }
    }
    return form->handleCommon(message, wParam, lParam);
}

} // namespace

const WindowKind kTitleKind{L"ZeltirTitle", titleProcedure};

} // namespace zeltir::win32
