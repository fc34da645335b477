/*
 * Handles the title window's two buttons: one swaps it for the registration window, the other
 * closes it through the screen set.
 */
#include "Win32ScreenSet.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

bool handleTitle(FormWindow& form, UINT message, WPARAM wParam, LPARAM)
{
    Win32ScreenSet& screens = form.context().screens;
    switch (clickedHandler(form, message, wParam)) {
    case windowset::Handler::OpenRegistration:
        // The class list is filled now, not at start-up.
        form.run([&] {
            // The title is hidden before Form2's combo box is filled and Form2 shown, all inside
            // one handler run.
            screens.hide(Window::Form1);
            screens.appendItems(Window::Form2, Control::ComboBox1, windowset::kClassItems);
            screens.show(Window::Form2);
        });
        return true;
    case windowset::Handler::CloseProgram:
        // Closing Form1 is what asks the screen set to end the program.
        form.run([&] { screens.close(Window::Form1); });
        return true;
    default:
        return false;
    }
}

} // namespace

const WindowKind kTitleKind{L"ZeltirTitle", kindProcedure<handleTitle>};

} // namespace zeltir::win32
