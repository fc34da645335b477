#include "Contest.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

LRESULT CALLBACK registrationProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    FormWindow* form = FormWindow::attach(window, message, lParam);
    if (!form) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        Contest& contest = form->context().contest;
        switch (form->handlerOf(LOWORD(wParam))) {
        case windowset::Handler::StartRun:
            form->run([&] { contest.StartRun(); });
            return 0;
        case windowset::Handler::LeaveBeforeStart:
            form->run([&] { contest.LeaveBeforeStart(); });
            return 0;
        default:
            break;
        }
    }
    return form->handleCommon(message, wParam, lParam);
}

} // namespace

const WindowKind kRegistrationKind{L"ZeltirRegistration", registrationProcedure};

} // namespace zeltir::win32
