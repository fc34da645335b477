#pragma once

#include "Contest.h"
#include "QtScreenSet.h"

#include <memory>

namespace zeltir {

class TitleWindow;

// The whole program: the contest and its twenty-three windows, created in order (the title
// screen Form1 first, as the main window that owns the others) and living until this is
// destroyed. Every window starts hidden; the twenty stage timers run from creation.
//
// The title screen comes up without waiting for the rest: the other windows are built once it
// has been painted, as soon as one of them is asked for, or half a second after it is shown,
// whichever comes first.
class ContestWindows
{
  public:
    explicit ContestWindows(ResultFileOptions resultFiles = {},
                            StageAnswers answers = StageAnswers());
    ~ContestWindows();

    // What can start before the QApplication exists, while Qt starts up: decoding the icon and
    // the title picture on other processors.
    static void startEarly();

    ContestWindows(const ContestWindows&) = delete;
    ContestWindows& operator=(const ContestWindows&) = delete;

    // Shows the title screen; the program runs until the event loop ends.
    void showMainWindow();

    FormWindow* window(Window window) const { return screens_.window(window); }

  private:
    void addOtherWindows();

    QtScreenSet screens_;
    Contest contest_;
    // Destroyed first, and with it every window it owns.
    std::unique_ptr<TitleWindow> form1_;
};

} // namespace zeltir
