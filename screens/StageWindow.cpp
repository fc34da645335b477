/*
 * Builds a stage window and hands each tick of its own timer to the behaviour, naming the window.
 */
#include "StageWindow.h"

namespace zeltir {

StageWindow::StageWindow(int stage, WindowContext& context, const windowset::TimeSource& now,
                         QWidget* owner)
    : FormWindow(windowset::windowDesign(stageWindow(stage)), context, owner)
{
    // As the timer's parent, the window owns it and deletes it with itself.
    connect(new StageTimer(this, now), &StageTimer::tick, this, &StageWindow::Timer1Timer);
}

void StageWindow::Timer1Timer()
{
    behaviour().tick(name());
}

} // namespace zeltir
