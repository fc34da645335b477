/*
 * Runs the check's Win32 window. runCheckWindow reads the display, builds the CheckRun and a
 * CheckWindow scaled to the display's dpi, then pumps messages until the window is destroyed.
 * create makes the fonts and controls, shows the run's lines and starts a timer. Each WM_TIMER
 * goes to wake, which advances the ClockWatch and re-arms the timer with its next sleep; once the
 * watch is done, it finishes the run and shows the verdict, note and final lines. windowProcedure
 * finds the CheckWindow through the window's user data, and exitCode reports the outcome after the
 * loop ends.
 */
#include "CheckWindow.h"

#include "DisplayFacts.h"
#include "LayerFacts.h"
#include "ResourceIds.h"
#include "Utf16.h"

#include <optional>
#include <windows.h>

namespace zeltir::check {
namespace {

using win32::widen;

constexpr const wchar_t* kClassName = L"ZeltirCheck";
// The only timer's id: wake kills it and sets it again under this id, and handle passes WM_TIMER
// with any other id to DefWindowProcW.
constexpr UINT_PTR kClockTimer = 1;

// The lines with the line ends an edit control shows.
std::wstring editText(const std::string& text)
{
    std::wstring wide;
    for (const wchar_t c : widen(text)) {
        // Edit controls break lines only at \r\n, so each \n gets a \r before it: "a\nb" becomes
        // "a\r\nb".
        if (c == L'\n') {
            wide += L'\r';
        }
        wide += c;
    }
    return wide;
}

class CheckWindow
{
  public:
    CheckWindow(const CheckRun& run, int dpi)
        : run_(run), clock_([] { return TickSchedule::Clock::now(); }), dpi_(dpi)
    {
    }
    ~CheckWindow()
    {
        for (HFONT font : {verdictFont_, fingerprintFont_, textFont_}) {
            DeleteObject(font);
        }
    }
    CheckWindow(const CheckWindow&) = delete;
    CheckWindow& operator=(const CheckWindow&) = delete;

    // Until wake stores an outcome, as when the window is closed while the clock still runs, the
    // exit code is kFaultFound.
    int exitCode() const { return outcome_ ? outcome_->exitCode : kFaultFound; }

    void create();
    LRESULT handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  private:
    // Scales a size given in 96-dpi pixels to the display, with MulDiv rounding to nearest: at dpi
    // 144, px(24) is 24 * 144 / 96 = 36.
    int px(int pixels) const { return MulDiv(pixels, dpi_, 96); }
    HWND control(const wchar_t* kind, DWORD style, int id, int top, int height, HFONT font);
    void showLines(const std::vector<CheckLine>& lines);
    void wake();

    // A reference, so the CheckRun must outlive the window; runCheckWindow keeps both in the same
    // frame, the run declared first.
    const CheckRun& run_;
    ClockWatch clock_;
    int dpi_;
    HWND window_ = nullptr;
    HFONT verdictFont_ = nullptr;
    HFONT fingerprintFont_ = nullptr;
    HFONT textFont_ = nullptr;
    std::optional<CheckOutcome> outcome_;
};

HFONT messageFont(int pixels, bool bold)
{
    // Starts from the system's message font and replaces only height and weight; a negative
    // lfHeight asks for that character height in pixels rather than the cell height.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    LOGFONTW font = metrics.lfMessageFont;
    font.lfHeight = -pixels;
    font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    return CreateFontIndirectW(&font);
}

LRESULT CALLBACK windowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_NCCREATE carries the pointer given as CreateWindowExW's last argument; storing it in the
    // user data lets later messages reach handle, while messages before it find null and go to
    // DefWindowProcW.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<CheckWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handle(window, message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

constexpr int kWidth = 760;
constexpr int kMargin = 12;

void CheckWindow::create()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProcedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512) /* IDC_ARROW */);
    // A system colour index plus one, as the class structure takes a system brush.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kClassName;
    windowClass.hIcon = LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(ZELTIR_ICON_ID));
    RegisterClassExW(&windowClass);
    verdictFont_ = messageFont(px(24), true);
    fingerprintFont_ = messageFont(px(40), true);
    textFont_ = messageFont(px(14), false);

    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // The client area is 760 by 560 at 96 dpi; AdjustWindowRectEx adds caption and borders so the
    // controls, placed in client coordinates, fit exactly.
    RECT frame{0, 0, px(kWidth), px(560)};
    AdjustWindowRectEx(&frame, style, FALSE, 0);
    // Must come before the controls, which use window_ as their parent; messages sent during this
    // call reach handle through its window parameter while window_ is still null.
    window_ = CreateWindowExW(0, kClassName, L"Проверка ПК перед зельтиром", style, CW_USEDEFAULT,
                              CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top,
                              nullptr, nullptr, GetModuleHandleW(nullptr), this);
    control(L"STATIC", SS_LEFT, kVerdictId, kMargin, 34, verdictFont_);
    control(L"STATIC", SS_LEFT, kFingerprintId, 50, 52, fingerprintFont_);
    control(L"EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL | WS_BORDER, kLinesId, 108, 360,
            textFont_);
    control(L"STATIC", SS_LEFT, kNoteId, 474, 40, textFont_);
    // Given kCloseId, which is IDOK, so IsDialogMessageW turns Enter into the same WM_COMMAND as a
    // click.
    const HWND close = CreateWindowExW(
        0, L"BUTTON", L"Закрыть", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
        px(kWidth - kMargin - 110), px(518), px(110), px(30), window_,
        reinterpret_cast<HMENU>(kCloseId), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(close, WM_SETFONT, reinterpret_cast<WPARAM>(textFont_), TRUE);

    SetWindowTextW(
        GetDlgItem(window_, kVerdictId),
        (L"Идёт проверка часов, " + std::to_wstring(ClockWatch::kSeconds) + L" с…").c_str());
    showLines(run_.lines());
    ShowWindow(window_, SW_SHOWNORMAL);
    SetFocus(close);
    // The count of the watch's sleep goes to SetTimer, which takes milliseconds.
    SetTimer(window_, kClockTimer, static_cast<UINT>(clock_.sleep().count()), nullptr);
}

HWND CheckWindow::control(const wchar_t* kind, DWORD style, int id, int top, int height, HFONT font)
{
    const HWND made = CreateWindowExW(0, kind, L"", WS_CHILD | WS_VISIBLE | style, px(kMargin),
                                      px(top), px(kWidth - 2 * kMargin), px(height), window_,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                      GetModuleHandleW(nullptr), nullptr);
    // Without WM_SETFONT the control would draw in the system font rather than the scaled one.
    SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    return made;
}

void CheckWindow::showLines(const std::vector<CheckLine>& lines)
{
    const std::string& fingerprint = run_.fingerprint();
    // An empty fingerprint leaves the field blank instead of showing the label alone.
    SetWindowTextW(GetDlgItem(window_, kFingerprintId),
                   fingerprint.empty() ? L"" : widen("Отпечаток: " + fingerprint).c_str());
    SetWindowTextW(GetDlgItem(window_, kLinesId), editText(progressText(lines)).c_str());
}

void CheckWindow::wake()
{
    // A Win32 timer repeats; killing it and setting it again with the watch's next sleep makes
    // each tick a one-shot whose interval can change.
    KillTimer(window_, kClockTimer);
    clock_.wake();
    if (!clock_.done()) {
        SetTimer(window_, kClockTimer, static_cast<UINT>(clock_.sleep().count()), nullptr);
        return;
    }
    // Reached once: after done the timer is not set again, so finish runs a single time.
    outcome_ = run_.finish(clock_.facts());
    SetWindowTextW(GetDlgItem(window_, kVerdictId), widen(outcome_->verdict).c_str());
    SetWindowTextW(GetDlgItem(window_, kNoteId), widen(outcome_->reportNote).c_str());
    showLines(outcome_->lines);
}

LRESULT CheckWindow::handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        if (wParam == kClockTimer) {
            wake();
            return 0;
        }
        break;
    case WM_COMMAND:
        // IsDialogMessageW sends IDCANCEL for Escape; it, the button and the close box all destroy
        // the window.
        if (LOWORD(wParam) == kCloseId || LOWORD(wParam) == IDCANCEL) {
            DestroyWindow(window);
            return 0;
        }
        break;
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_DESTROY:
        // Makes GetMessageW in runCheckWindow return 0, ending the loop.
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int runCheckWindow(const std::filesystem::path& folder)
{
    const LayerFacts layer = win32LayerFacts(zeltir::win32::readDisplay());
    const CheckRun run({folder}, layer, ownSecondProcess());
    CheckWindow window(run, layer.screen.dpi);
    window.create();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Lets Tab, Enter and Escape work among the controls; a message it takes must not be
        // dispatched again.
        if (!IsDialogMessageW(GetActiveWindow(), &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return window.exitCode();
}

} // namespace zeltir::check
