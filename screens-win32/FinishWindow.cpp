/*
 * Handles the finish window's clicks: only one whose handler is LeaveFinished is taken, running
 * the contest's LeaveFinished through the form.
 */
#include "Contest.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

bool handleFinish(FormWindow& form, UINT message, WPARAM wParam, LPARAM)
{
    if (clickedHandler(form, message, wParam) != windowset::Handler::LeaveFinished) {
        return false;
    }
    form.run([&] { form.context().contest.LeaveFinished(); });
    return true;
}

} // namespace

const WindowKind kFinishKind{L"ZeltirFinish", kindProcedure<handleFinish>};

} // namespace zeltir::win32
