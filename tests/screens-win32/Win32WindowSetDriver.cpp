// The window behaviour suite's driver on the Win32 windows, in the test's process.

#include "ApplicationTitle.h"
#include "ContestSteps.h"
#include "ControlIds.h"
#include "DisplayFacts.h"
#include "Utf16.h"
#include "WindowDriver.h"
#include "WindowSetDriver.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace zeltir::behaviour {
namespace {

using testing::WindowDriver;
using win32::tahomaTextHeight;

// Turns edges into position and size; for example {10, 20, 110, 70} becomes {10, 20, 100, 50}.
Rect rectOf(const RECT& rect)
{
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

std::string windowText(HWND window)
{
    // Titles longer than 1023 characters are cut to fit the buffer.
    wchar_t text[1024]{};
    GetWindowTextW(window, text, 1024);
    return win32::narrow(text);
}

std::string classOf(HWND window)
{
    // 31 characters are enough for the class names compared here, such as "#32770" and "Edit".
    wchar_t name[32]{};
    GetClassNameW(window, name, 32);
    return win32::narrow(name);
}

HFONT fontOf(HWND window)
{
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

// Runs `use` on a memory device context with the window's font selected.
template <typename Use> auto withFont(HWND window, Use use)
{
    // A memory DC compatible with the screen. The window's font is selected so that text queries
    // report the font the system actually realises, and the previous object is put back before the
    // DC is deleted.
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, fontOf(window));
    const auto result = use(dc);
    SelectObject(dc, previous);
    DeleteDC(dc);
    return result;
}

// Answers the program's message boxes inside their own loops: a box is seen when it is made,
// and a thread timer, which only the box's loop can deliver, reads it and answers it.
class MessageBoxAnswerer
{
  public:
    // The CBT hook covers only windows made on this thread. current_ is a single static, so only
    // the newest answerer receives boxes, and destroying any answerer clears it.
    MessageBoxAnswerer() : hook_(SetWindowsHookExW(WH_CBT, &onHook, nullptr, GetCurrentThreadId()))
    {
        current_ = this;
    }
    ~MessageBoxAnswerer()
    {
        UnhookWindowsHookEx(hook_);
        current_ = nullptr;
    }
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    std::function<void(const MessageSeen&)> whileOpen;
    std::vector<MessageSeen> seen;

  private:
    static LRESULT CALLBACK onHook(int code, WPARAM wParam, LPARAM lParam)
    {
        auto* window = reinterpret_cast<HWND>(wParam);
        // At HCBT_CREATEWND the box is not yet filled or shown, so reading is deferred to a thread
        // timer. That timer fires only once the box's own modal loop pumps messages.
        if (code == HCBT_CREATEWND && current_ && classOf(window) == "#32770") {
            // With no window, SetTimer makes a thread timer and returns its id; that id is the key
            // to find the box again in waiting_.
            const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, &onTimer);
            current_->waiting_.emplace_back(timer, window);
        }
        return CallNextHookEx(nullptr, code, wParam, lParam);
    }

    static void CALLBACK onTimer(HWND, UINT, UINT_PTR timer, DWORD)
    {
        // Each timer is used once, so it is killed before anything else happens.
        KillTimer(nullptr, timer);
        if (!current_) {
            return;
        }
        auto& waiting = current_->waiting_;
        const auto found = std::find_if(waiting.begin(), waiting.end(), [timer](const auto& entry) {
            return entry.first == timer;
        });
        if (found != waiting.end()) {
            HWND box = found->second;
            waiting.erase(found);
            current_->answer(box);
        }
    }

    // Records the caption, the text and whether an icon is set, then lets whileOpen act while the
    // box is still up. OK is sent only if the box is still there and visible afterwards, since
    // whileOpen may already have closed it.
    void answer(HWND box)
    {
        // The text is the dialog's static control 0xFFFF, the icon control 1088.
        wchar_t text[1024]{};
        GetDlgItemTextW(box, 0xFFFF, text, 1024);
        HWND icon = GetDlgItem(box, 1088);
        seen.push_back({windowText(box), win32::narrow(text),
                        icon && SendMessageW(icon, STM_GETICON, 0, 0) != 0});
        if (whileOpen) {
            whileOpen(seen.back());
        }
        if (IsWindow(box) && IsWindowVisible(box)) {
            SendMessageW(box, WM_COMMAND, IDOK, 0);
        }
    }

    // Shared by the static hook and timer callbacks, which have no other way to reach the
    // instance.
    static inline MessageBoxAnswerer* current_ = nullptr;
    HHOOK hook_;
    // Pairs of thread-timer id and the box it was set for, in the order the boxes were made.
    std::vector<std::pair<UINT_PTR, HWND>> waiting_;
};

// The edit control that takes the keyboard for a control: a combo box's field.
HWND fieldOf(HWND control)
{
    // For a combo box, GetComboBoxInfo succeeds and its edit field is returned; for any other
    // control the call fails and the control itself is returned.
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    return GetComboBoxInfo(control, &parts) ? parts.hwndItem : control;
}

windowset::Box boxOf(const Rect& rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

class Win32WindowSetDriver : public WindowSetDriver
{
  public:
    // The WindowDriver is built for the given display, with its DPI, work area and desktop
    // converted to boxes.
    explicit Win32WindowSetDriver(const DisplayFacts& display)
        : display_(display), program_(std::make_unique<WindowDriver>(windowset::Display{
                                 display.dpi, boxOf(display.workArea()), boxOf(display.desktop())}))
    {
    }

    ~Win32WindowSetDriver() override
    {
        // Deletes the fonts that setBold made.
        for (HFONT font : fonts_) {
            DeleteObject(font);
        }
    }

    std::vector<std::string> visibleWindows() override { return program_->visibleWindows(); }
    std::string title(Window window) override { return program_->title(window); }
    // The client rectangle always starts at 0, 0, so its right and bottom edges are its width and
    // height.
    Size clientSize(Window window) override
    {
        RECT client{};
        GetClientRect(program_->window(window), &client);
        return {client.right, client.bottom};
    }
    Rect frame(Window window) override
    {
        RECT frame{};
        GetWindowRect(program_->window(window), &frame);
        return rectOf(frame);
    }
    Rect workArea() override { return display_.workArea(); }
    Rect desktop() override { return display_.desktop(); }
    bool hasCloseBox(Window window) override
    {
        return (GetWindowLongW(program_->window(window), GWL_STYLE) & WS_SYSMENU) != 0;
    }
    // Maps the owner handle to one of the program's window names. An owner that is not one of them
    // is named by its title, and no owner gives an empty string.
    std::string owner(Window window) override
    {
        HWND owner = GetWindow(program_->window(window), GW_OWNER);
        if (!owner) {
            return "";
        }
        for (int number = 1; number <= kWindowCount; ++number) {
            if (program_->window(Window{number}) == owner) {
                return windowName(Window{number});
            }
        }
        return windowText(owner);
    }
    std::vector<std::string> creationOrder() override { return program_->creationOrder(); }
    // The window argument is unused, because one font size is shared by every window.
    int textHeight(Window) override
    {
        // Every window has the one window font.
        return tahomaTextHeight(program_->windows().layout().windowFontPixels());
    }

    Rect box(Window window, std::string_view control) override
    {
        RECT box{};
        GetWindowRect(program_->control(window, control), &box);
        // Maps both corners from screen coordinates into the parent window's client coordinates.
        MapWindowPoints(nullptr, program_->window(window), reinterpret_cast<POINT*>(&box), 2);
        return rectOf(box);
    }
    std::string text(Window window, std::string_view control) override
    {
        return program_->text(window, control);
    }
    FontSeen font(Window window, std::string_view control) override
    {
        HWND shown = program_->control(window, control);
        LOGFONTW asked{};
        GetObjectW(fontOf(shown), sizeof asked, &asked);
        // The face and weight the system draws in, not only what was asked for.
        return withFont(shown, [&](HDC dc) {
            wchar_t face[LF_FACESIZE]{};
            GetTextFaceW(dc, LF_FACESIZE, face);
            TEXTMETRICW metrics{};
            GetTextMetricsW(dc, &metrics);
            // The size is the requested lfHeight negated; the face and weight are the ones the DC
            // reports. Bold means a realised weight of 700 or more.
            return FontSeen{win32::narrow(face), static_cast<int>(-asked.lfHeight),
                            metrics.tmWeight >= FW_BOLD};
        });
    }
    Rgb textColour(Window window, std::string_view control) override
    {
        // The colour the window gives the control when the control asks for it to draw.
        HWND shown = program_->control(window, control);
        // Edit controls ask with WM_CTLCOLOREDIT and others with WM_CTLCOLORSTATIC. The parent's
        // answer sets the text colour on the scratch DC, and that colour is read back. The
        // returned brush is ignored.
        const UINT ask = classOf(shown) == "Edit" ? WM_CTLCOLOREDIT : WM_CTLCOLORSTATIC;
        HDC dc = CreateCompatibleDC(nullptr);
        SendMessageW(program_->window(window), ask, reinterpret_cast<WPARAM>(dc),
                     reinterpret_cast<LPARAM>(shown));
        const COLORREF colour = GetTextColor(dc);
        DeleteDC(dc);
        return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    }
    std::vector<std::string> items(Window window, std::string_view control) override
    {
        HWND box = program_->control(window, control);
        std::vector<std::string> items;
        const auto count = SendMessageW(box, CB_GETCOUNT, 0, 0);
        for (LRESULT item = 0; item < count; ++item) {
            wchar_t text[64]{};
            SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(item),
                         reinterpret_cast<LPARAM>(text));
            items.push_back(win32::narrow(text));
        }
        return items;
    }
    void setItems(Window window, std::string_view control,
                  const std::vector<std::string>& items) override
    {
        HWND box = program_->control(window, control);
        // Clears the list before adding, so the combo box afterwards holds exactly the given
        // items.
        SendMessageW(box, CB_RESETCONTENT, 0, 0);
        for (const std::string& item : items) {
            SendMessageW(box, CB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(win32::widen(item).c_str()));
        }
    }
    std::string selectedText(Window window, std::string_view field) override
    {
        HWND edit = fieldOf(program_->control(window, field));
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        // EM_GETSEL gives UTF-16 offsets, so the text is cut as UTF-16 and only then narrowed.
        // Cutting the UTF-8 string would misplace the selection after any non-ASCII character.
        const std::wstring text = win32::widen(windowText(edit));
        return win32::narrow(text.substr(start, end - start));
    }
    int itemsShownAtOnce(Window window, std::string_view control) override
    {
        HWND box = program_->control(window, control);
        COMBOBOXINFO parts{};
        parts.cbSize = sizeof parts;
        GetComboBoxInfo(box, &parts);
        // The list is measured while dropped down, so it has its shown height; it is closed again
        // before returning.
        SendMessageW(box, CB_SHOWDROPDOWN, TRUE, 0);
        RECT list{};
        GetClientRect(parts.hwndList, &list);
        const auto itemHeight = SendMessageW(parts.hwndList, LB_GETITEMHEIGHT, 0, 0);
        SendMessageW(box, CB_SHOWDROPDOWN, FALSE, 0);
        // Whole rows that fit, for example 120 / 15 = 8. A zero item height, or the negative error
        // value, gives 0.
        return itemHeight > 0 ? static_cast<int>(list.bottom / itemHeight) : 0;
    }
    std::string focusedControl(Window window) override
    {
        HWND form = program_->window(window);
        HWND focused = GetFocus();
        // The focus may sit in a part of a control, such as the field of the class box.
        while (focused && GetParent(focused) != form) {
            focused = GetParent(focused);
        }
        for (const DesignedControl& control : designedWindow(window).controls) {
            // Picture controls are never reported as focused. If no other control matches, the
            // result is an empty name.
            if (control.kind != Kind::Picture &&
                program_->control(window, control.name) == focused) {
                return control.name;
            }
        }
        return {};
    }
    Pixels render(Window window, std::string_view control) override
    {
        HWND shown = program_->control(window, control);
        RECT client{};
        GetClientRect(shown, &client);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = client.right;
        // A negative height makes the DIB top-down, so row 0 in memory is the top row.
        info.bmiHeader.biHeight = -client.bottom; // top row first
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = SelectObject(dc, bitmap);
        // Filled with the button-face colour first, so areas the control leaves unpainted show
        // that colour.
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        SendMessageW(shown, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc),
                     PRF_CLIENT | PRF_ERASEBKGND);
        // GDI may batch drawing; it must be flushed before the DIB's bits are read directly.
        GdiFlush();
        Pixels pixels{client.right, client.bottom, {}};
        const auto* bgra = static_cast<const unsigned char*>(bits);
        for (int pixel = 0; pixel < client.right * client.bottom; ++pixel) {
            // The DIB stores pixels as blue, green, red, unused, so bytes 2, 1 and 0 become red,
            // green and blue.
            pixels.rgb.push_back({bgra[4 * pixel + 2], bgra[4 * pixel + 1], bgra[4 * pixel]});
        }
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
        return pixels;
    }
    void setBold(Window window, std::string_view control, bool bold) override
    {
        HWND shown = program_->control(window, control);
        LOGFONTW font{};
        GetObjectW(fontOf(shown), sizeof font, &font);
        font.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        // The font is kept in fonts_ so it stays alive while the control uses it; WM_SETFONT with
        // TRUE makes the control redraw at once.
        fonts_.push_back(CreateFontIndirectW(&font));
        SendMessageW(shown, WM_SETFONT, reinterpret_cast<WPARAM>(fonts_.back()), TRUE);
    }

    void present(Window window) override { program_->windows().behaviour().show(window); }
    void hide(Window window) override { program_->windows().behaviour().hide(window); }
    void moveFrame(Window window, int left, int top) override
    {
        // Only the position changes: size, z-order and activation are left as they are.
        SetWindowPos(program_->window(window), nullptr, left, top, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    void click(Window window, std::string_view button) override { program_->click(window, button); }
    void type(Window window, std::string_view field, std::string_view text) override
    {
        HWND control = fieldOf(program_->control(window, field));
        // Focus is given only when the window is shown; the characters are sent to the field
        // either way.
        if (IsWindowVisible(program_->window(window))) {
            SetFocus(control);
        }
        program_->type(control, win32::widen(text));
    }
    void paste(Window window, std::string_view field, std::string_view text) override
    {
        const std::wstring wide = win32::widen(text);
        // The terminating null is copied too: "ab" takes (2 + 1) * 2 = 6 bytes.
        const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
        HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, bytes);
        std::memcpy(GlobalLock(copy), wide.c_str(), bytes);
        GlobalUnlock(copy);
        OpenClipboard(program_->window(window));
        EmptyClipboard();
        // After SetClipboardData succeeds, the system owns the memory block, so it is not freed
        // here.
        SetClipboardData(CF_UNICODETEXT, copy);
        CloseClipboard();
        SendMessageW(fieldOf(program_->control(window, field)), WM_PASTE, 0, 0);
    }
    void setText(Window window, std::string_view control, std::string_view text) override
    {
        program_->setText(window, control, text);
    }
    void pressKey(Key key) override
    {
        static constexpr UINT kKeys[]{VK_RETURN, VK_SPACE, VK_TAB, VK_ESCAPE};
        // The Key value indexes this table, so the order of its entries must follow Key's
        // enumerators.
        program_->pressKey(kKeys[static_cast<int>(key)]);
    }
    void closeFromFrame(Window window) override
    {
        // The same command the frame's close box sends.
        SendMessageW(program_->window(window), WM_SYSCOMMAND, SC_CLOSE, 0);
    }

    void answerMessages(std::function<void(const MessageSeen&)> whileOpen) override
    {
        // Runs on the program's thread from inside each box's loop, after the box is recorded and
        // before OK is sent.
        answerer_.whileOpen = std::move(whileOpen);
    }
    std::vector<MessageSeen> messages() override { return answerer_.seen; }
    std::string applicationTitle() override { return win32::narrow(win32::applicationTitle()); }
    std::vector<MessageSeen> reportOf(const std::function<void()>& failing) override
    {
        // The next answer check runs the failing step once, and reportOfFailedCheck then drives
        // the program to that check and collects the report.
        program_->failNextCheck = failing;
        return reportOfFailedCheck(*this);
    }

    void passSeconds(int seconds) override
    {
        // Time moves one second at a time, with every timer woken after each step; passSeconds(3)
        // makes three rounds of pass and wake.
        for (int second = 0; second < seconds; ++second) {
            program_->passTime(std::chrono::seconds(1));
            wakeTimers();
        }
    }
    void passTime(std::chrono::milliseconds time) override { program_->passTime(time); }
    void wakeTimers() override
    {
        // Every window is sent its timer's message; one without a timer lets it pass.
        for (int number = 1; number <= kWindowCount; ++number) {
            program_->wake(Window{number});
        }
    }
    // The time each answer check advances the driver's clock by.
    void setCheckTime(std::chrono::milliseconds time) override { program_->checkTime = time; }
    void setClock(std::string_view clock) override
    {
        // Writes Form3's title directly, the text its clock shows.
        SetWindowTextW(program_->window(Window::Form3), win32::widen(clock).c_str());
    }
    bool runUntilProgramEnds(const std::function<void()>& steps) override
    {
        // The steps run before the loop starts, so anything they post is handled by that loop.
        steps();
        return program_->runUntilProgramEnds();
    }
    std::string resultFile(std::string_view school) override
    {
        return program_->resultFile(school);
    }
    bool anyResultFile() override { return program_->anyResultFile(); }
    std::filesystem::path resultFolder() override { return program_->resultFolder(); }

  private:
    DisplayFacts display_;
    std::vector<HFONT> fonts_;
    // Declared before program_, so its hook is in place before WindowDriver's constructor shows
    // the main window, and it outlives program_ when the driver is destroyed.
    MessageBoxAnswerer answerer_;
    std::unique_ptr<WindowDriver> program_;
};

} // namespace

// The behaviour suite builds the Win32 driver for a display through this factory.
std::unique_ptr<WindowSetDriver> makeDriver(const DisplayFacts& display)
{
    return std::make_unique<Win32WindowSetDriver>(display);
}

} // namespace zeltir::behaviour
