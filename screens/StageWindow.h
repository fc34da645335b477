#pragma once

#include "FormWindow.h"
#include "StageTimer.h"

namespace zeltir {

class Contest;

// The window of one stage, built from its row of the window table: picture, heading "Этап №n",
// answer field, "Далее" and "Выход", and a one-second timer. Stage 1's window holds the contest
// clock in its title; the others copy that title into their own at each tick of their timer.
class StageWindow : public FormWindow
{
    Q_OBJECT

  public:
    // `clock` is stage 1's window; null when this is stage 1's window. The timer reads the time
    // from `now`.
    StageWindow(int stage, Contest& contest, const StageWindow* clock, const TimeSource& now,
                QWidget* owner);

    // "Далее": checks the answer.
    void Button1Click();
    // "Выход": ends the run from this stage.
    void Button2Click();
    // Each tick of Timer1: stage 1 advances the clock, the others mirror it.
    void Timer1Timer();

  private:
    int stage_;
    Contest& contest_;
    const StageWindow* clock_;
};

} // namespace zeltir
