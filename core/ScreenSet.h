#pragma once

#include "Window.h"

#include <string>

namespace zeltir {

// The operations through which the contest reaches its windows. Texts are UTF-8.
class ScreenSet
{
  public:
    virtual ~ScreenSet() = default;

    // Makes the window visible and brings it to the front.
    virtual void show(Window window) = 0;
    virtual void hide(Window window) = 0;

    virtual std::string title(Window window) const = 0;
    virtual void setTitle(Window window, const std::string& text) = 0;

    virtual std::string text(Window window, Control control) const = 0;
    virtual void setText(Window window, Control control, const std::string& text) = 0;

    // Shows a modal message with one OK button and returns once it is dismissed. Timers keep
    // ticking meanwhile, so contest handlers may run inside this call.
    virtual void message(const std::string& text) = 0;

    // Closing Form1 asks the program to end once the current handler returns; closing any other
    // window hides it.
    virtual void close(Window window) = 0;
};

} // namespace zeltir
