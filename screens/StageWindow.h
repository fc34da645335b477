#pragma once

#include "FormWindow.h"
#include "StageTimer.h"

namespace zeltir {

// The window of one stage, built from its row of the window table: picture, heading "Этап №n",
// answer field, "Далее" and "Выход", and a one-second timer whose ticks go to the behaviour.
class StageWindow : public FormWindow
{
    Q_OBJECT

  public:
    // The timer reads the time from `now`.
    StageWindow(int stage, WindowContext& context, const windowset::TimeSource& now,
                QWidget* owner);

    // Each tick of Timer1.
    void Timer1Timer();
};

} // namespace zeltir
