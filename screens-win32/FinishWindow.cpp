#include "Contest.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

LRESULT CALLBACK finishProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    FormWindow* form = FormWindow::attach(window, message, lParam);
    if (!form) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED &&
        form->handlerOf(LOWORD(wParam)) == windowset::Handler::LeaveFinished) {
        form->run([&] { form->context().contest.LeaveFinished(); });
        return 0;
    }
    return form->handleCommon(message, wParam, lParam);
}

} // namespace

const WindowKind kFinishKind{L"ZeltirFinish", finishProcedure};

} // namespace zeltir::win32
