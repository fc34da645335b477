/*
 * Runs the thread's message loop and takes Tab and Enter key presses before the focused control
 * sees them. Every other message is translated and dispatched as usual.
 */
#include "MessageLoop.h"

#include "FormWindow.h"

namespace zeltir::win32 {
namespace {

bool isPushButton(HWND window)
{
    // Sixteen characters hold "BUTTON" and its terminator; a longer class name comes back cut
    // short and so fails the comparison.
    wchar_t className[16]{};
    GetClassNameW(window, className, 16);
    // The low style bits tell a push button from the check boxes, radio buttons and group boxes
    // that share the BUTTON class.
    const auto type = GetWindowLongW(window, GWL_STYLE) & BS_TYPEMASK;
    return lstrcmpiW(className, L"BUTTON") == 0 &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

} // namespace

bool handleWindowKeys(const MSG& message)
{
    if (message.message != WM_KEYDOWN ||
        (message.wParam != VK_TAB && message.wParam != VK_RETURN)) {
        return false;
    }
    // The form is found through the focused control's top-level window; a window with no
    // FormWindow keeps its keys.
    HWND root = GetAncestor(message.hwnd, GA_ROOT);
    FormWindow* form = root ? FormWindow::of(root) : nullptr;
    if (!form) {
        return false;
    }
    if (message.wParam == VK_TAB) {
        form->moveFocus(GetKeyState(VK_SHIFT) < 0);
        return true;
    }
    if (isPushButton(message.hwnd)) {
        SendMessageW(message.hwnd, BM_CLICK, 0, 0);
        return true;
    }
    return false;
}

int runMessageLoop()
{
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (handleWindowKeys(message)) {
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // WM_QUIT makes GetMessageW return 0 and carries the exit code in wParam; an error (−1) also
    // ends the loop.
    return static_cast<int>(message.wParam);
}

} // namespace zeltir::win32
