#pragma once

#include "WindowTable.h"

#include <QAbstractButton>
#include <QWidget>
#include <functional>

namespace zeltir {

// A window built from its row of the window table: its fixed client size, title, frame (a title
// bar with no buttons, or with a close box alone) and controls. Every window has the button-face
// background and the window font; its frame is centred on the desktop when first shown, and the
// focus goes to the first control of its tab order whenever it is shown. A window with an owner has
// no taskbar entry of its own. A hidden window lets go of its drawing buffer; it gets a new one
// when it is next shown.
class FormWindow : public QWidget
{
    Q_OBJECT

  public:
    // The object name is the window's name ("Form1" … "Form23").
    FormWindow(const windowset::WindowDesign& design, QWidget* owner);

    Window name() const { return name_; }

    // Makes the window visible, in front of the others and active.
    void present();

  protected:
    // The control of that name, which the window's table row gives it.
    template <typename ControlType> ControlType* control(const char* name) const
    {
        return findChild<ControlType*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    // Calls the handler when the button the table gives that role is pressed.
    template <typename WindowType>
    void onPress(windowset::Handler role, void (WindowType::*handler)())
    {
        connect(button(role), &QAbstractButton::clicked, static_cast<WindowType*>(this), handler);
    }
    // Runs a handler. Any exception it throws (a result line that cannot be written, or any
    // other failure) surfaces here as the error report; every window stays as it was.
    void runHandler(const std::function<void()>& handler);

    void setVisible(bool visible) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    QAbstractButton* button(windowset::Handler role) const;
    void linkTabOrder(const std::vector<std::string_view>& names);
    void centreOnDesktop();

    Window name_;
    windowset::Frame frame_;
    std::vector<std::pair<windowset::Handler, QAbstractButton*>> buttons_;
    QWidget* firstControl_ = nullptr;
    bool placed_ = false;
    // The window was placed before the window manager framed it, with a guess at its frame.
    bool frameGuessed_ = false;
};

} // namespace zeltir
