/*
 * Builds Form23 from its table row and sends its exit button's press on to the contest through
 * runHandler.
 */
#include "FinishWindow.h"

#include "Contest.h"

namespace zeltir {

FinishWindow::FinishWindow(Contest& contest, QWidget* owner)
    : FormWindow(windowset::windowDesign(Window::Form23), owner), contest_(contest)
{
    onPress(windowset::Handler::LeaveFinished, &FinishWindow::Button2Click);
}

void FinishWindow::Button2Click()
{
    runHandler([this] { contest_.LeaveFinished(); });
}

} // namespace zeltir
