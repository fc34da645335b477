/*
 * Adds inline completion to an editable combo box by subclassing its edit field. After each
 * printable character, the field's default handling runs first. Then complete() reads the list's
 * items and the typed text, asks the shared rule for the rest, and appends that rest selected, so
 * that further typing replaces it. The combo's handle travels as the subclass's reference data.
 */
#include "ClassBox.h"

#include "ClassCompletion.h"
#include "CommonControls.h"
#include "Utf16.h"

#include <string>
#include <vector>

namespace zeltir::win32 {
namespace {

constexpr UINT_PTR kCompletionId = 1;

std::vector<std::string> itemsOf(HWND combo)
{
    std::vector<std::string> items;
    const auto count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT item = 0; item < count; ++item) {
        const auto length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(item), 0);
        // This leaves room for the terminating null that CB_GETLBTEXT writes, which is cut off
        // afterwards.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(item),
                     reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        items.push_back(narrow(text));
    }
    return items;
}

void complete(HWND combo)
{
    const int length = GetWindowTextLengthW(combo);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(combo, CB_GETEDITSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    // Only text typed at the end is completed.
    if (end != static_cast<DWORD>(length)) {
        return;
    }
    std::wstring typed(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(combo, typed.data(), length + 1);
    typed.resize(static_cast<std::size_t>(length));
    const std::wstring rest = widen(windowset::classCompletion(itemsOf(combo), narrow(typed)));
    if (rest.empty()) {
        return;
    }
    SetWindowTextW(combo, (typed + rest).c_str());
    // Selects from the end of the typed text to the end, so "ab" completed to "abc" has "c"
    // selected.
    SendMessageW(combo, CB_SETEDITSEL, 0, MAKELPARAM(length, -1));
}

LRESULT CALLBACK completingField(HWND field, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                 DWORD_PTR combo)
{
    // Default handling comes first, so the character is already in the field when completion reads
    // it.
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
    // Without comctl32's subclassing or an edit part, the box stays a plain combo box.
    if (subclass && GetComboBoxInfo(combo, &parts) && parts.hwndItem) {
        subclass(parts.hwndItem, completingField, kCompletionId,
                 reinterpret_cast<DWORD_PTR>(combo));
    }
}

} // namespace zeltir::win32
