#pragma once

// <commctrl.h> needs the types of <windows.h> first.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

namespace zeltir::win32 {

// The common controls library, comctl32.dll, that gives the controls their look (version 6, as
// the program's manifest asks). It is loaded with the first control, not with the program: under
// Wine its load takes longer than making and showing the title's window.
struct CommonControls
{
    // Null when the library could not be loaded: the controls then keep the system's plain look.
    decltype(&SetWindowSubclass) setWindowSubclass;
    decltype(&DefSubclassProc) defSubclassProc;
};

// The library, loaded at the first call.
const CommonControls& commonControls();

} // namespace zeltir::win32
