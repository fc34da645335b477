#pragma once

#include "FramePlacement.h"
#include "Geometry.h"
#include "StageTicks.h"
#include "WindowBehaviour.h"
#include "WindowTable.h"

#include <QWidget>

namespace zeltir {

// What every window is built with: the behaviour its events go to, the window set's layout, the
// frame its windows have been seen with, and where the timers read the time.
struct WindowContext
{
    windowset::WindowBehaviour& behaviour;
    const windowset::Layout& layout;
    FrameGuess& frames;
    windowset::TimeSource now;
};

// A window built from its row of the window table and the layout: its fixed client size, title,
// frame (a title bar with no buttons, or with a close box alone), controls and, where the row
// gives one, its timer "Timer1", whose ticks go to the behaviour. Every window has the
// button-face background and the window font, and is placed and focused as the behaviour says
// when it is shown. Each push button's press goes to the behaviour with the handler the table
// gives it. A window with an owner has no taskbar entry of its own. A hidden window lets go of
// its drawing buffer; it gets a new one when it is next shown.
class FormWindow : public QWidget
{
    Q_OBJECT

  public:
    // The object name is the window's name ("Form1", "Form2" …); `owner` is the window the row
    // names as its owner.
    FormWindow(const windowset::WindowDesign& design, WindowContext& context, QWidget* owner);

    Window name() const { return name_; }

    // Each tick of Timer1.
    void Timer1Timer();

    // Makes the window visible, in front of the others and active, placed and focused as
    // `showing` says.
    void present(const windowset::Showing& showing);

  protected:
    // The control of that name, which the window's table row gives it.
    template <typename ControlType> ControlType* control(const char* name) const
    {
        return findChild<ControlType*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    windowset::WindowBehaviour& behaviour() const { return context_.behaviour; }

    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void linkTabOrder(const std::vector<std::string_view>& names);
    void placeOnDesktop();

    Window name_;
    windowset::Frame frame_;
    WindowContext& context_;
    // The window was placed before the window manager framed it, with a guess at its frame.
    bool frameGuessed_ = false;
};

} // namespace zeltir
