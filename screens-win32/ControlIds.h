#pragma once

#include "Window.h"

#include <string_view>

// How the windows are found from outside: tests and tools look a window up by its name and a
// control by its identifier, as the names in the window table give them.
namespace zeltir::win32 {

// The window property that holds a window's number, the number in its name: 1 for Form1.
inline constexpr wchar_t kFormProperty[] = L"ZeltirForm";

// The child-window identifier of a control, from its name: "Button2" is 502, "Edit1" 301. The
// name must be one of the table's control names.
int controlId(std::string_view name);

} // namespace zeltir::win32
