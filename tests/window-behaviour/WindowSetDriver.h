#pragma once

#include "DesignedWindows.h"
#include "Window.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// What the window behaviour suite asks of a window layer. Each layer's tests implement it on the
// program's real windows, created in the test's process; the suite is compiled into each. Texts
// are UTF-8, positions pixels on the screen the layer was given.
namespace zeltir::behaviour {

// The screen the windows are made for, set before they are made: one screen, with a taskbar
// along its bottom edge that the work area leaves out.
struct DisplayFacts
{
    int dpi = 96;
    Size screen{1920, 1080};
    int taskbarHeight = 40;

    Rect workArea() const { return {0, 0, screen.width, screen.height - taskbarHeight}; }
    Rect desktop() const { return {0, 0, screen.width, screen.height}; }
};

struct FontSeen
{
    // The family drawn, which is not always the one asked for.
    std::string family;
    // The character height in pixels.
    int pixels;
    bool bold;
};

struct Rgb
{
    int red;
    int green;
    int blue;

    bool operator==(const Rgb&) const = default;
};

// A control drawn to pixels, row by row.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<Rgb> rgb;
};

struct MessageSeen
{
    std::string caption;
    std::string text;
    bool icon;
};

enum class Key
{
    Enter,
    Space,
    Tab,
    Escape
};

class WindowSetDriver
{
  public:
    virtual ~WindowSetDriver() = default;

    // The windows.
    virtual std::vector<std::string> visibleWindows() = 0;
    virtual std::string title(Window window) = 0;
    virtual Size clientSize(Window window) = 0;
    // The whole frame, title bar included, in screen coordinates.
    virtual Rect frame(Window window) = 0;
    // The work area and the bounding box of all screens the windows were laid out for.
    virtual Rect workArea() = 0;
    virtual Rect desktop() = 0;
    virtual bool hasCloseBox(Window window) = 0;
    // The window font's text height as the layer measures it.
    virtual int textHeight(Window window) = 0;
    // The name of the program's window that owns this one; "" for a window with no owner.
    virtual std::string owner(Window window) = 0;
    // The program's windows by name, in the order they were made.
    virtual std::vector<std::string> creationOrder() = 0;

    // The controls, found by their names.
    virtual Rect box(Window window, std::string_view control) = 0;
    virtual std::string text(Window window, std::string_view control) = 0;
    virtual FontSeen font(Window window, std::string_view control) = 0;
    virtual Rgb textColour(Window window, std::string_view control) = 0;
    // The items of a list.
    virtual std::vector<std::string> items(Window window, std::string_view control) = 0;
    // Replaces a list's items with the test's own.
    virtual void setItems(Window window, std::string_view control,
                          const std::vector<std::string>& items) = 0;
    // The part of a field's text that is selected.
    virtual std::string selectedText(Window window, std::string_view field) = 0;
    // How many items of a list its drop-down, opened, shows at once without scrolling.
    virtual int itemsShownAtOnce(Window window, std::string_view control) = 0;
    // The window's control that has or would have the keyboard focus; "" for none.
    virtual std::string focusedControl(Window window) = 0;
    // The control drawn as it is, and drawn with its font's weight changed.
    virtual Pixels render(Window window, std::string_view control) = 0;
    virtual void setBold(Window window, std::string_view control, bool bold) = 0;

    // Shows or hides the window as the program does.
    virtual void present(Window window) = 0;
    virtual void hide(Window window) = 0;
    // Moves the window's frame, as dragging its title bar does.
    virtual void moveFrame(Window window, int left, int top) = 0;

    // What a participant does: each returns once the program has handled it.
    virtual void click(Window window, std::string_view button) = 0;
    // Gives the control the focus and types the text into it, one character at a time.
    virtual void type(Window window, std::string_view field, std::string_view text) = 0;
    // Puts the text on the clipboard and pastes it into the field, as Ctrl+V does.
    virtual void paste(Window window, std::string_view field, std::string_view text) = 0;
    // Sets a control's text as the program sets one, not as typing does.
    virtual void setText(Window window, std::string_view control, std::string_view text) = 0;
    // A key on the focused control of the active window.
    virtual void pressKey(Key key) = 0;
    // The close box, or Close from the system menu.
    virtual void closeFromFrame(Window window) = 0;

    // Every message the program opens from now on is read, `whileOpen` runs inside the message's
    // own loop, and OK is pressed unless the message has closed by itself meanwhile.
    virtual void answerMessages(std::function<void(const MessageSeen&)> whileOpen) = 0;
    virtual std::vector<MessageSeen> messages() = 0;
    // The caption every message of the program carries.
    virtual std::string applicationTitle() = 0;
    // Makes stage 1's answer check run `failing`, which fails as it fails, presses "Далее" there
    // and returns the messages the program shows.
    virtual std::vector<MessageSeen> reportOf(const std::function<void()>& failing) = 0;

    // The stage timers' clock: time passes only when the test says so. The seconds pass one by
    // one, each stage timer woken at each as the system wakes it at its due time.
    virtual void passSeconds(int seconds) = 0;
    // Time passes while the program is busy: no timer wakes.
    virtual void passTime(std::chrono::milliseconds time) = 0;
    // Every stage timer wakes now, as the system wakes them once a busy handler has returned.
    virtual void wakeTimers() = 0;
    // From now on each answer check takes this long on the timers' clock, as on a slow
    // processor.
    virtual void setCheckTime(std::chrono::milliseconds time) = 0;
    // The contest clock, set as stage 1's timer sets it.
    virtual void setClock(std::string_view clock) = 0;

    // Runs `steps` inside the program's message loop; true when the program then ended by itself.
    virtual bool runUntilProgramEnds(const std::function<void()>& steps) = 0;
    // The bytes of the school's result file, "" when there is none.
    virtual std::string resultFile(std::string_view school) = 0;
    virtual bool anyResultFile() = 0;
    // The folder the result files go to.
    virtual std::filesystem::path resultFolder() = 0;
};

// The layer's driver over a new window set, made for the display.
std::unique_ptr<WindowSetDriver> makeDriver(const DisplayFacts& display = {});

} // namespace zeltir::behaviour
