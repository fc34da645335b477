/*
 * Passes the registration window's clicks on its start and leave buttons to the contest, each
 * inside form.run(); any other message goes on to the window's common handling.
 */
#include "Contest.h"
#include "WindowKinds.h"

namespace zeltir::win32 {
namespace {

bool handleRegistration(FormWindow& form, UINT message, WPARAM wParam, LPARAM)
{
    Contest& contest = form.context().contest;
    switch (clickedHandler(form, message, wParam)) {
    case windowset::Handler::StartRun:
        form.run([&] { contest.StartRun(); });
        return true;
    case windowset::Handler::LeaveBeforeStart:
        form.run([&] { contest.LeaveBeforeStart(); });
        return true;
    default:
        return false;
    }
}

} // namespace

const WindowKind kRegistrationKind{L"ZeltirRegistration", kindProcedure<handleRegistration>};

} // namespace zeltir::win32
