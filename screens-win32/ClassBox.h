#pragma once

#include <windows.h>

namespace zeltir::win32 {

// Makes an editable combo box complete typed text to the first list item that begins with it,
// ignoring case, selecting the completed part so that further typing replaces it. Text that no
// item begins with stays as typed; deleting never completes.
void enableInlineCompletion(HWND combo);

} // namespace zeltir::win32
