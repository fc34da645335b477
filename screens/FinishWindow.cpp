#include "FinishWindow.h"

#include "Contest.h"

#include <QPushButton>

namespace zeltir {

FinishWindow::FinishWindow(Contest& contest, QWidget* owner)
    : FormWindow(windowset::windowSpec(Window::Form23), owner), contest_(contest)
{
    connect(control<QPushButton>("Button2"), &QPushButton::clicked, this,
            &FinishWindow::Button2Click);
}

void FinishWindow::Button2Click()
{
    runHandler([this] { contest_.LeaveFinished(); });
}

} // namespace zeltir
