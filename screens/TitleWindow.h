#pragma once

#include "FormWindow.h"

namespace zeltir {

class ContestWindows;

// The title screen Form1, the main window: the title picture, "Регистрация" and "Выход".
class TitleWindow : public FormWindow
{
    Q_OBJECT

  public:
    explicit TitleWindow(ContestWindows& windows);

    // Starts decoding the title picture, which the first paint waits for, on a thread of its
    // own. May be called before the QApplication exists.
    static void decodePictureAhead();

    // "Регистрация": hides this window, fills the class list and opens the registration window.
    void Button1Click();
    // "Выход": closes the main window, which ends the program; nothing is written.
    void Button2Click();

  private:
    ContestWindows& windows_;
};

} // namespace zeltir
