#pragma once

#include "FormWindow.h"

namespace zeltir {

// The title screen Form1, the main window: the title picture, "Регистрация" and "Выход".
class TitleWindow : public FormWindow
{
    Q_OBJECT

  public:
    explicit TitleWindow(WindowContext& context);

    // Starts decoding the title picture, which the first paint waits for, on a thread of its
    // own. May be called before the QApplication exists.
    static void decodePictureAhead();
};

} // namespace zeltir
