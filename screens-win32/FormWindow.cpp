/*
 * Creates and drives one top-level window of the table. The constructor sizes the frame so the
 * client area is the layout's, creates the window with this object passed through creation so that
 * procedure() can route messages to handle(), tags it with the form property, and makes its
 * controls now or at the first present(). handle() turns button clicks into behaviour presses,
 * timer wake-ups into ticks and close requests into behaviour calls; it also paints the picture,
 * colours control text and keeps the focus across activation. moveFocus() cycles the design's tab
 * order.
 */
#include "FormWindow.h"

#include "CommonControls.h"
#include "ControlIds.h"
#include "Controls.h"
#include "Utf16.h"

#include <algorithm>

namespace zeltir::win32 {

DWORD frameStyle(windowset::Frame frame)
{
    // A caption without the system menu has no caption buttons at all; no thick frame, so the
    // window cannot be resized.
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
    // Only this frame gets the system menu and with it the close box.
    if (frame == windowset::Frame::SystemMenuAndCloseBox) {
        style |= WS_SYSMENU;
    }
    return style;
}

FormWindow::FormWindow(const wchar_t* className, windowset::WindowDesign design, HWND owner,
                       WindowContext& context, ControlsMade controlsMade)
    : design_(std::move(design)), context_(context)
{
    const DWORD style = frameStyle(design_.frame);
    const windowset::Layout& layout = context_.layout;
    const windowset::Size client = layout.clientSize(design_.clientSize);
    RECT frame{0, 0, client.width, client.height};
    // The client rectangle grows to the outer frame, since CreateWindowExW takes outer sizes.
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // procedure() stores the window's handle while the system creates it.
    CreateWindowExW(0, className, widen(design_.title).c_str(), style, CW_USEDEFAULT, CW_USEDEFAULT,
                    frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                    GetModuleHandleW(nullptr), this);
    SetPropW(handle_, kFormProperty,
             reinterpret_cast<HANDLE>(static_cast<INT_PTR>(design_.window))); // NOLINT
    SendMessageW(handle_, WM_SETFONT,
                 reinterpret_cast<WPARAM>(context_.fonts.font(windowset::Font{})), FALSE);
    if (controlsMade == ControlsMade::AtCreation) {
        makeControls();
    }
    // The timer runs from creation, whether or not the window is shown.
    if (design_.hasTimer) {
        ticks_.emplace(context_.now);
        sleepTimer();
    }
}

void FormWindow::sleepTimer()
{
    // Setting the same identifier again replaces the pending timer, so one wake-up is due at a
    // time.
    SetTimer(handle_, kTimerId, static_cast<UINT>(ticks_->sleep().count()), nullptr);
}

FormWindow::~FormWindow()
{
    // handle_ is null once WM_NCDESTROY has run, and the window is then not destroyed again.
    if (handle_) {
        RemovePropW(handle_, kFormProperty);
        DestroyWindow(handle_);
    }
}

LRESULT CALLBACK FormWindow::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages before WM_NCCREATE find no object in the user data and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* form =
            static_cast<FormWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->handle_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // After the last message the link is cut, so nothing reaches an object whose window is gone.
    if (form && message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        form->handle_ = nullptr;
        form = nullptr;
    }
    return form ? form->handle(message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

FormWindow* FormWindow::of(HWND window)
{
    // Only windows carrying the property have their user data read as a FormWindow.
    if (!GetPropW(window, kFormProperty)) {
        return nullptr;
    }
    return reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void FormWindow::makeControls()
{
    controlsMade_ = true;
    // The controls take their look from the library: it is loaded with the first of them.
    commonControls();
    const windowset::Layout& layout = context_.layout;
    for (const windowset::ControlDesign& control : design_.controls) {
        if (control.kind == windowset::ControlKind::Picture) {
            picture_ = std::make_unique<WindowPicture>(design_.picture, design_.placement,
                                                       layout.box(control.box));
        } else {
            createControl(handle_, design_, control, layout, context_.fonts);
        }
    }
}

HWND FormWindow::control(std::string_view name) const
{
    return GetDlgItem(handle_, controlId(name));
}

void FormWindow::present(const windowset::Showing& showing)
{
    if (showing.centred) {
        RECT frame{};
        GetWindowRect(handle_, &frame);
        const windowset::Point origin = windowset::centredFrameOrigin(
            {frame.right - frame.left, frame.bottom - frame.top}, context_.layout.display());
        SetWindowPos(handle_, nullptr, origin.x, origin.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(handle_, SW_SHOW);
    // Made before the window's first paint, which comes after this returns.
    if (!controlsMade_) {
        makeControls();
    }
    // The focus target is kept so that reactivation can return to it; with no child window under
    // the name, the focus is not set.
    focus_ = control(showing.focus);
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
    // Climbs from a part of a control to the control that is this window's direct child.
    while (focused && GetParent(focused) != handle_) {
        focused = GetParent(focused);
    }
    const auto at = std::find_if(order.begin(), order.end(),
                                 [&](std::string_view name) { return control(name) == focused; });
    const auto count = static_cast<std::ptrdiff_t>(order.size());
    // With three names, backwards from index 0 gives -1, and (-1 + 3) % 3 = 2, the last; forwards
    // from 2 wraps to 0; a focus outside the order goes to the first name.
    std::ptrdiff_t next = at == order.end() ? 0 : (at - order.begin()) + (backwards ? -1 : 1);
    next = (next + count) % count;
    HWND target = control(order[static_cast<std::size_t>(next)]);
    SetFocus(target);
    wchar_t className[16]{};
    GetClassNameW(target, className, 16);
    // Only edit fields get their whole text selected; a combo box's class differs and is left
    // alone.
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

LRESULT FormWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    windowset::WindowBehaviour& behaviour = context_.behaviour;
    switch (message) {
    case WM_COMMAND:
        // Only clicks on controls with a handler reach the behaviour; other commands go to
        // DefWindowProcW.
        if (HIWORD(wParam) == BN_CLICKED) {
            if (const windowset::Handler handler = handlerOf(LOWORD(wParam));
                handler != windowset::Handler::None) {
                behaviour.press(design_.window, handler);
                return 0;
            }
        }
        break;
    case WM_TIMER:
        if (wParam == kTimerId && ticks_) {
            // The timer is set again on each wake-up before the behaviour runs, and wake() decides
            // whether this wake-up counts as a tick.
            const bool tick = ticks_->wake();
            sleepTimer();
            if (tick) {
                behaviour.tick(design_.window);
            }
            return 0;
        }
        break;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        // BeginPaint and EndPaint run even without a picture, validating the area so WM_PAINT is
        // not sent again.
        HDC dc = BeginPaint(handle_, &paint);
        if (picture_) {
            picture_->paint(dc);
        }
        EndPaint(handle_, &paint);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, textColour(design_, reinterpret_cast<HWND>(lParam)));
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        // Brushes from GetSysColorBrush belong to the system and are not deleted.
        return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_CTLCOLOREDIT: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        HWND control = reinterpret_cast<HWND>(lParam);
        // The class box's field is a child of the combo box.
        if (GetParent(control) != handle_) {
            control = GetParent(control);
        }
        SetTextColor(dc, textColour(design_, control));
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
        // The close box, the system menu or Alt+F4.
        behaviour.requestClose(design_.window, design_.frame);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

} // namespace zeltir::win32
