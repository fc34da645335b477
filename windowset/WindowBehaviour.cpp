#include "WindowBehaviour.h"

#include "IoError.h"

namespace zeltir::windowset {

WindowBehaviour::WindowBehaviour(NativeWindows& windows, ResultFileOptions resultFiles,
                                 StageAnswers answers)
    : windows_(windows), contest_(*this, std::move(resultFiles), std::move(answers))
{
}

template <typename Body> void WindowBehaviour::guarded(const Body& body)
{
    ++running_;
    try {
        body();
    } catch (const std::exception& error) {
        // Whatever failed, the participant sees it as the platform's report and can try again.
        if (!ended_) {
            windows_.errorReport(errorReportText(error.what()));
        }
    }
    --running_;
    endIfRequested();
}

void WindowBehaviour::endIfRequested()
{
    if (endRequested_ && !ended_) {
        ended_ = true;
        windows_.endProgram();
    }
}

void WindowBehaviour::press(Window window, Handler handler)
{
    const int stage = stageOf(window);
    guarded([&] {
        switch (handler) {
        case Handler::None:
            break;
        case Handler::OpenRegistration:
            openRegistration();
            break;
        case Handler::CloseProgram:
            close(kTitleWindow);
            break;
        case Handler::StartRun:
            contest_.StartRun();
            break;
        case Handler::LeaveBeforeStart:
            contest_.LeaveBeforeStart();
            break;
        case Handler::SubmitAnswer:
            contest_.SubmitAnswer(stage);
            break;
        case Handler::LeaveStage:
            contest_.LeaveStage(stage);
            break;
        case Handler::LeaveFinished:
            contest_.LeaveFinished();
            break;
        }
    });
}

void WindowBehaviour::openRegistration()
{
    // The class list is filled now, not at start-up.
    hide(kTitleWindow);
    windows_.appendItems(kRegistrationWindow, Control::ComboBox1, kClassItems);
    show(kRegistrationWindow);
}

void WindowBehaviour::tick(Window window)
{
    guarded([&] {
        if (window == kClockWindow) {
            contest_.OnClockTick();
        } else {
            // Mirrored whether the window is shown or not; it may lag the clock by a tick.
            setTitle(window, title(kClockWindow));
        }
    });
}

bool WindowBehaviour::requestClose(Window window, Frame frame)
{
    // Window managers may offer a close on a window that asks for no buttons.
    if (frame != Frame::SystemMenuAndCloseBox) {
        return false;
    }
    guarded([&] { close(window); });
    return true;
}

void WindowBehaviour::show(Window window)
{
    bool& shownBefore = shown_.at(static_cast<std::size_t>(window) - 1);
    // The table's control names are literals, which outlive the design.
    const std::string_view focus = windowDesign(window).tabOrder.front();
    windows_.show(window, {!shownBefore, focus});
    shownBefore = true;
}

void WindowBehaviour::hide(Window window)
{
    windows_.hide(window);
}

std::string WindowBehaviour::title(Window window) const
{
    return windows_.title(window);
}

void WindowBehaviour::setTitle(Window window, const std::string& text)
{
    windows_.setTitle(window, text);
}

std::string WindowBehaviour::text(Window window, Control control) const
{
    return windows_.text(window, control);
}

void WindowBehaviour::setText(Window window, Control control, const std::string& text)
{
    windows_.setText(window, control, text);
}

void WindowBehaviour::message(const std::string& text)
{
    if (!ended_) {
        windows_.message(text);
    }
}

void WindowBehaviour::close(Window window)
{
    // Form1 is the main window: closing it ends the program, and it stays as it is meanwhile.
    if (window == kTitleWindow) {
        endRequested_ = true;
        if (running_ == 0) {
            endIfRequested();
        }
    } else {
        hide(window);
    }
}

} // namespace zeltir::windowset
