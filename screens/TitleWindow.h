#pragma once

#include "FormWindow.h"

class QTimer;

namespace zeltir {

class QtScreenSet;

// The title screen Form1, the main window: the title picture, "Регистрация" and "Выход".
class TitleWindow : public FormWindow
{
    Q_OBJECT

  public:
    explicit TitleWindow(QtScreenSet& screens);

    // Starts decoding the title picture, which the first paint waits for, on a thread of its
    // own. May be called before the QApplication exists.
    static void decodePictureAhead();

    // "Регистрация": hides this window, fills the class list and opens the registration window.
    void Button1Click();
    // "Выход": closes the main window, which ends the program; nothing is written.
    void Button2Click();

  protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QtScreenSet& screens_;
    QTimer* buildRestTimer_;
};

} // namespace zeltir
