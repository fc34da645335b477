#include "FormWindow.h"

#include "ClassBox.h"
#include "ControlIds.h"
#include "IoError.h"
#include "Picture.h"
#include "Utf16.h"
#include "Win32ScreenSet.h"

#include <algorithm>

namespace zeltir::win32 {
namespace {

using windowset::ControlKind;

DWORD frameStyle(windowset::Frame frame)
{
    // A caption without the system menu has no caption buttons at all; no thick frame, so the
    // window cannot be resized.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    if (frame == windowset::Frame::SystemMenuAndCloseBox) {
        style |= WS_SYSMENU;
    }
    return style;
}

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
    return {nullptr, 0, 0};
}

bool isLabel(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::CentredLabel;
}

// The width of a text in a font: labels grow to the right when their text needs it.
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
    switch (colour) {
    case windowset::Colour::Red:
        return RGB(255, 0, 0);
    case windowset::Colour::Blue:
        return RGB(0, 0, 255);
    case windowset::Colour::Default:
        break;
    }
    return GetSysColor(systemColour);
}

} // namespace

FormWindow::FormWindow(const WindowKind& kind, windowset::WindowDesign design, HWND owner,
                       WindowContext& context)
    : design_(std::move(design)), context_(context)
{
    const DWORD style = frameStyle(design_.frame);
    const Layout& layout = context_.layout;
    RECT frame{0, 0, layout.scale(design_.clientSize.width),
               layout.scale(design_.clientSize.height)};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // attach() stores the window's handle while the system creates it.
    CreateWindowExW(0, kind.className, widen(design_.title).c_str(), style, CW_USEDEFAULT,
                    CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, owner,
                    nullptr, GetModuleHandleW(nullptr), this);
    SetPropW(handle_, kFormProperty,
             reinterpret_cast<HANDLE>(static_cast<INT_PTR>(design_.window))); // NOLINT
    SendMessageW(handle_, WM_SETFONT,
                 reinterpret_cast<WPARAM>(context_.fonts.font(windowset::Font{})), FALSE);
    createControls();
    if (design_.hasTimer) {
        SetTimer(handle_, kTimerId, context_.timerIntervalMs, nullptr);
    }
}

FormWindow::~FormWindow()
{
    if (handle_) {
        RemovePropW(handle_, kFormProperty);
        DestroyWindow(handle_);
    }
    if (picture_) {
        DeleteObject(picture_);
    }
}

FormWindow* FormWindow::attach(HWND window, UINT message, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
        return form;
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form && message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
        return nullptr;
    }
    return form;
}

FormWindow* FormWindow::of(HWND window)
{
    if (!GetPropW(window, kFormProperty)) {
        return nullptr;
    }
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void FormWindow::createControls()
{
    const Layout& layout = context_.layout;
    for (const windowset::ControlDesign& design : design_.controls) {
        RECT box = layout.box(design.box);
        if (design.kind == ControlKind::Picture) {
            pictureBox_ = box;
            continue;
        }
        const ControlClass kind = controlClass(design.kind);
        const bool tabStop = std::find(design_.tabOrder.begin(), design_.tabOrder.end(),
                                       design.name) != design_.tabOrder.end();
        HFONT font = context_.fonts.font(design.font);
        const std::wstring text = widen(design.text);
        if (isLabel(design.kind)) {
            box.right = std::max<LONG>(box.right, box.left + textWidth(font, text));
        }
        int height = box.bottom - box.top;
        if (design.kind == ControlKind::EditableCombo) {
            // A combo box's height includes its drop-down list: room for every class item.
            height += layout.scale(windowset::kClassItemHeight *
                                   static_cast<int>(windowset::kClassItems.size())) +
                      2;
        }
        HWND control = CreateWindowExW(
            kind.exStyle, kind.className, text.c_str(),
            WS_CHILD | WS_VISIBLE | kind.style | (tabStop ? WS_TABSTOP : 0), box.left, box.top,
            box.right - box.left, height, handle_,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId(design.name))), // NOLINT
            GetModuleHandleW(nullptr), nullptr);
        SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        if (design.kind == ControlKind::EditableCombo) {
            SendMessageW(control, CB_SETITEMHEIGHT, 0, layout.scale(windowset::kClassItemHeight));
            enableInlineCompletion(control);
        }
    }
}

HWND FormWindow::control(std::string_view name) const
{
    return GetDlgItem(handle_, controlId(name));
}

void FormWindow::present()
{
    if (!placed_) {
        // Centred on the bounding box of all monitors, the first time only.
        placed_ = true;
        RECT frame{};
        GetWindowRect(handle_, &frame);
        const int width = frame.right - frame.left;
        const int height = frame.bottom - frame.top;
        const int left = GetSystemMetrics(SM_XVIRTUALSCREEN) +
                         (GetSystemMetrics(SM_CXVIRTUALSCREEN) - width) / 2;
        const int top = GetSystemMetrics(SM_YVIRTUALSCREEN) +
                        (GetSystemMetrics(SM_CYVIRTUALSCREEN) - height) / 2;
        SetWindowPos(handle_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    focus_ = design_.tabOrder.empty() ? nullptr : control(design_.tabOrder.front());
    ShowWindow(handle_, SW_SHOW);
    SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(handle_);
    SetActiveWindow(handle_);
    if (focus_) {
        SetFocus(focus_);
    }
}

void FormWindow::moveFocus(bool backwards)
{
    const auto& order = design_.tabOrder;
    if (order.empty()) {
        return;
    }
    // The focus may sit in a part of a control, such as the field of the class box.
    HWND focused = GetFocus();
    while (focused && GetParent(focused) != handle_) {
        focused = GetParent(focused);
    }
    const auto at = std::find_if(order.begin(), order.end(),
                                 [&](std::string_view name) { return control(name) == focused; });
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    std::ptrdiff_t next = at == order.end() ? 0 : (at - order.begin()) + (backwards ? -1 : 1);
    next = (next + count) % count;
    HWND target = control(order[static_cast<std::size_t>(next)]);
    SetFocus(target);
    wchar_t className[16]{};
    GetClassNameW(target, className, 16);
    if (lstrcmpiW(className, L"EDIT") == 0) {
        SendMessageW(target, EM_SETSEL, 0, -1);
    }
}

windowset::Handler FormWindow::handlerOf(int id) const
{
    for (const windowset::ControlDesign& design : design_.controls) {
        if (controlId(design.name) == id) {
            return design.handler;
        }
    }
    return windowset::Handler::None;
}

void FormWindow::run(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const IoError& error) {
        context_.screens.errorReport(error.reportText());
    } catch (const std::exception& error) {
        context_.screens.errorReport(error.what());
    }
    context_.screens.postRequestedQuit();
}

COLORREF FormWindow::textColour(HWND control) const
{
    const int id = GetDlgCtrlID(control);
    for (const windowset::ControlDesign& design : design_.controls) {
        if (controlId(design.name) == id) {
            return colourValue(design.colour,
                               isLabel(design.kind) ? COLOR_BTNTEXT : COLOR_WINDOWTEXT);
        }
    }
    return GetSysColor(COLOR_WINDOWTEXT);
}

void FormWindow::paintPicture(HDC dc)
{
    if (design_.picture.name.empty()) {
        return;
    }
    if (!pictureDecoded_) {
        // Decoded when first painted, so that start-up decodes only the title picture.
        pictureDecoded_ = true;
        picture_ = context_.pictures.decode(design_.picture.name);
    }
    if (!picture_) {
        return;
    }
    BITMAP bitmap{};
    GetObjectW(picture_, sizeof bitmap, &bitmap);
    const RECT place =
        placePicture(pictureBox_, {bitmap.bmWidth, bitmap.bmHeight}, design_.placement);
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, pictureBox_.left, pictureBox_.top, pictureBox_.right, pictureBox_.bottom);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture_);
    const int width = place.right - place.left;
    const int height = place.bottom - place.top;
    if (width == bitmap.bmWidth && height == bitmap.bmHeight) {
        BitBlt(dc, place.left, place.top, width, height, source, 0, 0, SRCCOPY);
    } else {
        SetStretchBltMode(dc, HALFTONE);
        SetBrushOrgEx(dc, 0, 0, nullptr);
        StretchBlt(dc, place.left, place.top, width, height, source, 0, 0, bitmap.bmWidth,
                   bitmap.bmHeight, SRCCOPY);
    }
    SelectObject(source, previous);
    DeleteDC(source);
    RestoreDC(dc, saved);
}

LRESULT FormWindow::handleCommon(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(handle_, &paint);
        paintPicture(dc);
        EndPaint(handle_, &paint);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, textColour(reinterpret_cast<HWND>(lParam)));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_CTLCOLOREDIT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        HWND control = reinterpret_cast<HWND>(lParam);
        // The class box's field is a child of the combo box.
        if (GetParent(control) != handle_) {
            control = GetParent(control);
        }
        SetTextColor(dc, textColour(control));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    }
    case WM_ACTIVATE:
        // The focus comes back to where it was when a message closes.
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focused = GetFocus();
            if (focused && IsChild(handle_, focused)) {
                focus_ = focused;
            }
        } else if (focus_) {
            SetFocus(focus_);
        }
        return 0;
    case WM_CLOSE:
        // The close box of Form6, or Alt+F4: the ScreenSet's close.
        run([this] { context_.screens.close(design_.window); });
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

} // namespace zeltir::win32
