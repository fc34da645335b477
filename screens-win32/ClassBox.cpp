#include "ClassBox.h"

#include "CommonControls.h"

#include <string>

namespace zeltir::win32 {
namespace {

constexpr UINT_PTR kCompletionId = 1;

void complete(HWND combo)
{
    const int length = GetWindowTextLengthW(combo);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Only text typed at the end is completed.
    if (length == 0 || end != static_cast<DWORD>(length)) {
        return;
    }
    std::wstring typed(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(combo, typed.data(), length + 1);
    typed.resize(static_cast<std::size_t>(length));
    // CB_FINDSTRING finds the first item that begins with the text, ignoring case.
    const LRESULT item = SendMessageW(combo, CB_FINDSTRING, static_cast<WPARAM>(-1),
                                      reinterpret_cast<LPARAM>(typed.c_str()));
    if (item == CB_ERR) {
        return;
    }
    const auto itemLength = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0);
    std::wstring completed(static_cast<std::size_t>(itemLength) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item),
                 reinterpret_cast<LPARAM>(completed.data()));
    completed.resize(static_cast<std::size_t>(itemLength));
    SetWindowTextW(combo, completed.c_str());
    SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(length, -1));
}

LRESULT CALLBACK completingField(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR combo)
{
    const LRESULT result = commonControls().defSubclassProc(field, message, wParam, lParam);
    // A typed character, not a control character such as Backspace.
    if (message == WM_CHAR && wParam >= L' ' && wParam != 0x7F) {
        complete(reinterpret_cast<HWND>(combo));
    }
    return result;
}

} // namespace

void enableInlineCompletion(HWND combo)
{
    const auto subclass = commonControls().setWindowSubclass;
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    if (subclass && GetComboBoxInfo(combo, &parts) && parts.hwndItem) {
        subclass(parts.hwndItem, completingField, kCompletionId,
                 reinterpret_cast<DWORD_PTR>(combo));
    }
}

} // namespace zeltir::win32
