#pragma once

#include "Window.h"

#include <span>
#include <string>
#include <string_view>

namespace zeltir::windowset {

// How a window is shown, as WindowBehaviour decides it.
struct Showing
{
    // Its frame centred on the desktop, as centredFrameOrigin() places it; otherwise the window
    // is left where it was.
    bool centred;
    // The control that takes the keyboard focus, by name.
    std::string_view focus;
};

// What a window layer does with its toolkit's windows, and nothing more: the rules over these
// calls (what a button, a timer or a close does, how a window is shown, the error report's text,
// when the program ends) are WindowBehaviour's. Texts are UTF-8.
class NativeWindows
{
  public:
    virtual ~NativeWindows() = default;

    // Makes the window visible, in front of the others and active, placed and focused as
    // `showing` says.
    virtual void show(Window window, const Showing& showing) = 0;
    virtual void hide(Window window) = 0;

    virtual std::string title(Window window) const = 0;
    virtual void setTitle(Window window, const std::string& text) = 0;
    virtual std::string text(Window window, Control control) const = 0;
    virtual void setText(Window window, Control control, const std::string& text) = 0;
    // Appends items to a combo box's list, keeping the text it shows.
    virtual void appendItems(Window window, Control control,
                             std::span<const std::string_view> items) = 0;

    // A modal message with one OK button, without an icon, captioned with the application title;
    // returns once it is dismissed, timers ticking meanwhile.
    virtual void message(const std::string& text) = 0;
    // The same with the stop icon: the report of a failure.
    virtual void errorReport(const std::string& text) = 0;

    // Ends the program: its message loops return, an open message closes and the code that
    // opened it goes on.
    virtual void endProgram() = 0;
};

} // namespace zeltir::windowset
