#include "Contest.h"
#include "Win32ScreenSet.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

LRESULT CALLBACK stageProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    FormWindow* form = FormWindow::attach(window, message, lParam);
    if (!form) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    Contest& contest = form->context().contest;
    const int stage = static_cast<int>(form->name()) - static_cast<int>(Window::Form3) + 1;
    if (message == WM_TIMER && wParam == FormWindow::kTimerId) {
        // Stage 1's timer runs the clock; the others show it in their own titles.
        if (stage == 1) {
            form->run([&] { contest.OnClockTick(); });
        } else {
            Win32ScreenSet& screens = form->context().screens;
            form->run([&] { screens.setTitle(form->name(), screens.title(Window::Form3)); });
        }
        return 0;
    }
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        switch (form->handlerOf(LOWORD(wParam))) {
        case windowset::Handler::SubmitAnswer:
            form->run([&] { contest.SubmitAnswer(stage); });
            return 0;
        case windowset::Handler::LeaveStage:
            form->run([&] { contest.LeaveStage(stage); });
            return 0;
        default:
            break;
        }
    }
    return form->handleCommon(message, wParam, lParam);
}

} // namespace

const WindowKind kStageKind{L"ZeltirStage", stageProcedure};

} // namespace zeltir::win32
