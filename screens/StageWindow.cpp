#include "StageWindow.h"

#include "Contest.h"
#include "StageTimer.h"

namespace zeltir {

StageWindow::StageWindow(int stage, Contest& contest, const StageWindow* clock,
                         const TimeSource& now, QWidget* owner)
    : FormWindow(windowset::windowDesign(stageWindow(stage)), owner), stage_(stage),
      contest_(contest), clock_(clock ? clock : this)
{
    onPress(windowset::Handler::SubmitAnswer, &StageWindow::Button1Click);
    onPress(windowset::Handler::LeaveStage, &StageWindow::Button2Click);
    connect(new StageTimer(this, now), &StageTimer::tick, this, &StageWindow::Timer1Timer);
}

void StageWindow::Button1Click()
{
    runHandler([this] { contest_.SubmitAnswer(stage_); });
}

void StageWindow::Button2Click()
{
    runHandler([this] { contest_.LeaveStage(stage_); });
}

void StageWindow::Timer1Timer()
{
    if (clock_ == this) {
        runHandler([this] { contest_.OnClockTick(); });
    } else {
        setWindowTitle(clock_->windowTitle());
    }
}

} // namespace zeltir
