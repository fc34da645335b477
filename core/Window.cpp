/*
 * Turns windows and controls into their object names.
 */
#include "Window.h"

namespace zeltir {

std::string windowName(Window window)
{
    // Window::Form3 gives "Form3".
    return "Form" + std::to_string(static_cast<int>(window));
}

std::string controlName(Control control)
{
    switch (control) {
    case Control::Edit1:
        return "Edit1";
    case Control::Edit2:
        return "Edit2";
    case Control::ComboBox1:
        return "ComboBox1";
    case Control::Label1:
        return "Label1";
    }
    // A value that is no enumerator gets an empty name.
    return {};
}

} // namespace zeltir
