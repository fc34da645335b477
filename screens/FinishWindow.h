#pragma once

#include "FormWindow.h"

namespace zeltir {

class Contest;

// The finish window Form23: the closing picture, the time taken (Label1, set when stage 20 is
// solved) and "Выход". It has no timer, so the time stays as it was set.
class FinishWindow : public FormWindow
{
    Q_OBJECT

  public:
    FinishWindow(Contest& contest, QWidget* owner);

    // "Выход": ends the finished run.
    void Button2Click();

  private:
    Contest& contest_;
};

} // namespace zeltir
