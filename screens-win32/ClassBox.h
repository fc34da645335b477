#pragma once

#include <windows.h>

namespace zeltir::win32 {

// Makes an editable combo box complete text typed at the end of its field from its list, as
// windowset::classCompletion() says, selecting the completed part; deleting never completes.
void enableInlineCompletion(HWND combo);

} // namespace zeltir::win32
