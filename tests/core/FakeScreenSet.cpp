/*
 * Implements the fake window set. show and hide keep a set of visible windows and log each call,
 * and titles and control texts live in maps. message records the text and then runs the
 * whileMessageOpen hook. Closing Form1 only sets a quit request, while closing any other window
 * removes it from the visible set.
 */
#include "FakeScreenSet.h"

namespace zeltir::testing {

FakeScreenSet::FakeScreenSet()
{
    for (int number = 1; number <= kWindowCount; ++number) {
        // Each of windows 1 to kWindowCount starts titled with its windowName; Form3's title is
        // then replaced by the clock reading.
        titles_[Window{number}] = windowName(Window{number});
    }
    titles_[Window::Form3] = "00:00:00";
}

void FakeScreenSet::show(Window window)
{
    visible_.insert(window);
    log.push_back("show " + windowName(window));
}

void FakeScreenSet::hide(Window window)
{
    visible_.erase(window);
    log.push_back("hide " + windowName(window));
}

std::string FakeScreenSet::title(Window window) const
{
    // at throws std::out_of_range for a window that neither the constructor nor setTitle has
    // filled.
    return titles_.at(window);
}

void FakeScreenSet::setTitle(Window window, const std::string& text)
{
    titles_[window] = text;
}

std::string FakeScreenSet::text(Window window, Control control) const
{
    const auto found = texts_.find({window, control});
    // A control that was never set reads as empty text.
    return found == texts_.end() ? std::string() : found->second;
}

void FakeScreenSet::setText(Window window, Control control, const std::string& text)
{
    texts_[{window, control}] = text;
}

void FakeScreenSet::message(const std::string& text)
{
    log.push_back("message " + text);
    messages.push_back(text);
    // The hook runs after the text is recorded, so it already finds the text in messages.
    if (whileMessageOpen) {
        whileMessageOpen(text);
    }
}

void FakeScreenSet::close(Window window)
{
    log.push_back("close " + windowName(window));
    if (window == Window::Form1) {
        quitRequested = true;
    } else {
        visible_.erase(window);
    }
}

} // namespace zeltir::testing
