#pragma once

#include "Window.h"

#include <QWidget>
#include <functional>
#include <initializer_list>

namespace zeltir {

// What every window of the program shares: a fixed client size; a title bar with no buttons, or
// with a close box alone; the button-face background and the window font (Tahoma, 11 px); its
// frame centred on the desktop when first shown; the focus on the first control of its tab order
// whenever it is shown. A window with an owner has no taskbar entry of its own. A hidden window
// lets go of its drawing buffer; it gets a new one when it is next shown.
class FormWindow : public QWidget
{
    Q_OBJECT

  public:
    enum class CaptionButtons
    {
        None,
        CloseBox
    };

    // The object name is the window's name ("Form1" … "Form23").
    FormWindow(Window name, QSize clientSize, const QString& title, CaptionButtons buttons,
               QWidget* owner);

    Window name() const { return name_; }

    // Makes the window visible, in front of the others and active.
    void present();

  protected:
    // Links the controls in this tab order; the first takes the focus when the window is shown.
    void linkTabOrder(std::initializer_list<QWidget*> controls);
    // Runs a handler. Any exception it throws (a result line that cannot be written, or any
    // other failure) surfaces here as the error report; every window stays as it was.
    void runHandler(const std::function<void()>& handler);

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void centreOnDesktop();

    Window name_;
    CaptionButtons buttons_;
    QWidget* firstControl_ = nullptr;
    bool placed_ = false;
    // The window was placed before the window manager framed it, with a guess at its frame.
    bool frameGuessed_ = false;
};

} // namespace zeltir
