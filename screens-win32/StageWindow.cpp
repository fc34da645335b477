/*
 * Handles the stage windows' timer ticks and button clicks, passing each to the contest together
 * with the window's stage number.
 */
#include "Contest.h"
#include "Win32ScreenSet.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

bool handleStage(FormWindow& form, UINT message, WPARAM wParam, LPARAM)
{
    Contest& contest = form.context().contest;
    // Form3 is stage 1, and each other form counts on by its distance from Form3 in the Window
    // enumeration.
    const int stage = static_cast<int>(form.name()) - static_cast<int>(Window::Form3) + 1;
    if (message == WM_TIMER && wParam == FormWindow::kTimerId) {
        // Stage 1's timer runs the clock; the others show it in their own titles.
        if (stage == 1) {
            form.run([&] { contest.OnClockTick(); });
        } else {
            Win32ScreenSet& screens = form.context().screens;
            // Each later stage copies Form3's title onto its own on every tick of its own timer.
            form.run([&] { screens.setTitle(form.name(), screens.title(Window::Form3)); });
        }
        return true;
    }
    // Anything other than these two clicks falls through to the window's common handling.
    switch (clickedHandler(form, message, wParam)) {
    case windowset::Handler::SubmitAnswer:
        form.run([&] { contest.SubmitAnswer(stage); });
        return true;
    case windowset::Handler::LeaveStage:
        form.run([&] { contest.LeaveStage(stage); });
        return true;
    default:
        return false;
    }
}

} // namespace

const WindowKind kStageKind{L"ZeltirStage", kindProcedure<handleStage>};

} // namespace zeltir::win32
