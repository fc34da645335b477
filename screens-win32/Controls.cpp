/*
 * Creates the child window of one control of a window's design, and answers which colour a
 * control's text is drawn in. createControl picks the system class and styles from the control's
 * kind, places it at the layout's scaled box, widens labels to their measured text, and for the
 * editable combo box sets text limits and item heights, then nudges the field height until the
 * closed box matches the layout's height. textColour finds the control's design by its identifier.
 */
#include "Controls.h"

#include "ClassBox.h"
#include "ControlIds.h"
#include "Utf16.h"

#include <algorithm>
#include <commctrl.h>
#include <string>

namespace zeltir::win32 {
namespace {

using windowset::ControlKind;

struct ControlClass
{
    const wchar_t* className;
    DWORD style;
    DWORD exStyle;
};

ControlClass controlClass(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label:
        return {L"STATIC", SS_LEFT | SS_CENTERIMAGE | SS_NOPREFIX, 0};
    case ControlKind::CentredLabel:
        return {L"STATIC", SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 0};
    case ControlKind::Edit:
        return {L"EDIT", ES_LEFT | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
    case ControlKind::EditableCombo:
        return {L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, 0};
    case ControlKind::PushButton:
        // Never BS_DEFPUSHBUTTON: no button is a default button.
        return {L"BUTTON", BS_PUSHBUTTON, 0};
    case ControlKind::Picture:
        break;
    }
    // A picture gets no class name and no styles.
    return {nullptr, 0, 0};
}

bool isLabel(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::CentredLabel;
}

// Measures on a screen DC with the font selected, putting the previous object back before the DC
// is released.
int textWidth(HFONT font, const std::wstring& text)
{
    HDC screen = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(screen, font);
    SIZE size{};
    GetTextExtentPoint32W(screen, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(screen, previous);
    ReleaseDC(nullptr, screen);
    return size.cx;
}

COLORREF colourValue(windowset::Colour colour, int systemColour)
{
    // An explicit colour in the table wins; otherwise the system colour passed in is used.
    if (const auto rgb = windowset::textColour(colour)) {
        return RGB(rgb->red, rgb->green, rgb->blue);
    }
    return GetSysColor(systemColour);
}

} // namespace

HWND createControl(HWND window, const windowset::WindowDesign& design,
                   const windowset::ControlDesign& control, const windowset::Layout& layout,
                   Fonts& fonts)
{
    const ControlClass kind = controlClass(control.kind);
    // A control is a tab stop only when its name appears in the window's tab order.
    const bool tabStop = std::find(design.tabOrder.begin(), design.tabOrder.end(), control.name) !=
                         design.tabOrder.end();
    HFONT font = fonts.font(control.font);
    const std::wstring text = widen(control.text);
    windowset::Box box = layout.box(control.box);
    // Only labels are measured: their box may grow to fit the text in their font.
    if (isLabel(control.kind)) {
        box = windowset::labelBox(box, textWidth(font, text));
    }
    int height = box.height;
    if (control.kind == ControlKind::EditableCombo) {
        // A combo box's height includes its drop-down list: room for the items it shows at once.
        // Common controls 6 size the list by a count of items instead (CB_SETMINVISIBLE).
        height +=
            layout.pixels(windowset::kClassItemHeight * windowset::kClassListVisibleItems) + 2;
    }
    // The control's table identifier becomes its child-window identifier, which control(),
    // handlerOf() and textColour() later look up.
    HWND made = CreateWindowExW(
        kind.exStyle, kind.className, text.c_str(),
        WS_CHILD | WS_VISIBLE | kind.style | (tabStop ? WS_TABSTOP : 0), box.left, box.top,
        box.width, height, window,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(control.name))), // NOLINT
        GetModuleHandleW(nullptr), nullptr);
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Windows' default would cut a field's text at 32767 characters.
    if (control.kind == ControlKind::Edit) {
        SendMessageW(made, EM_SETLIMITTEXT, windowset::kFieldLengthLimit, 0);
    }
    if (control.kind == ControlKind::EditableCombo) {
        SendMessageW(made, CB_LIMITTEXT, windowset::kFieldLengthLimit, 0);
        SendMessageW(made, CB_SETMINVISIBLE, windowset::kClassListVisibleItems, 0);
        SendMessageW(made, CB_SETITEMHEIGHT, 0, layout.pixels(windowset::kClassItemHeight));
        // The system sizes the field from the font; the box's height is the layout's. How the
        // field's height turns into the box's differs between systems: step towards it.
        auto field = SendMessageW(made, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
        for (int step = 0; step < 16; ++step) {
            RECT shown{};
            GetWindowRect(made, &shown);
            // off is the closed box's height minus the layout's, e.g. a shown 24 against a box of
            // 21 gives 3, so the field shrinks by one pixel and is measured again; the loop stops
            // at an off of -1 or 0, or after 16 steps.
            const int off = static_cast<int>(shown.bottom - shown.top) - box.height;
            if (off >= -1 && off <= 0) {
                break;
            }
            field += off < 0 ? 1 : -1;
            SendMessageW(made, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field);
        }
        enableInlineCompletion(made);
    }
    return made;
}

COLORREF textColour(const windowset::WindowDesign& design, HWND control)
{
    const int id = GetDlgCtrlID(control);
    for (const windowset::ControlDesign& made : design.controls) {
        if (controlId(made.name) == id) {
            // Labels fall back to the button text colour and the other controls to the window text
            // colour.
            return colourValue(made.colour, isLabel(made.kind) ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
        }
    }
    // A control whose identifier matches no design gets the window text colour.
    return GetSysColor(COLOR_WINDOWTEXT);
}

} // namespace zeltir::win32
