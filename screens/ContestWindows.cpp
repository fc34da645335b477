#include "ContestWindows.h"

#include "Application.h"
#include "Controls.h"
#include "DisplayFacts.h"
#include "PictureBox.h"
#include "RegistrationWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <span>

namespace zeltir {
namespace {

// A title screen hidden under another window is not painted: the other windows, whose timers
// keep the contest clock, are built by then all the same.
constexpr int kBuildRestAtTheLatestMs = 500;

} // namespace

ContestWindows::ContestWindows(ResultFileOptions resultFiles, StageAnswers answers,
                               windowset::TimeSource now, std::optional<windowset::Display> display)
    // The window manager frames a window only once it is shown.
    : layout_(windowset::layOut(display ? *display : readDisplay(), {tahomaTextHeight})),
      windows_([this] { buildOtherWindows(); }, frames_),
      behaviour_(windows_, std::move(resultFiles), std::move(answers)), context_{behaviour_,
                                                                                 layout_, frames_,
                                                                                 std::move(now)},
      buildRestTimer_(new QTimer(this))
{
    // Messages and the error report take the laid-out window font too.
    QApplication::setFont(tahoma(layout_.windowFontPixels()));
    form1_.reset(make(windowset::kMainWindow));
    windows_.add(form1_.get());
    buildRestTimer_->setObjectName(QStringLiteral("BuildRestTimer"));
    buildRestTimer_->setSingleShot(true);
    buildRestTimer_->setInterval(kBuildRestAtTheLatestMs);
    connect(buildRestTimer_, &QTimer::timeout, this, &ContestWindows::buildOtherWindows);
    form1_->installEventFilter(this);
}

ContestWindows::~ContestWindows() = default;

void ContestWindows::startEarly()
{
    decodeIconAhead();
    // The main window's picture, which its first paint waits for. Its decoder reads the contest
    // content first, at the decoders' lower priority, so that neither takes processor time from
    // Qt's start.
    decodePictureAhead(windowset::windowDesign(windowset::kMainWindow).picture);
}

void ContestWindows::showMainWindow()
{
    behaviour_.show(windowset::kMainWindow);
    buildRestTimer_->start();
}

bool ContestWindows::eventFilter(QObject* watched, QEvent* event)
{
    // Once the title screen is on view, the rest is built at once, while it is read; the timer
    // lets this paint reach the screen first.
    if (watched == form1_.get() && event->type() == QEvent::Paint && buildRestTimer_->isActive()) {
        buildRestTimer_->start(0);
    }
    return false;
}

void ContestWindows::buildOtherWindows()
{
    const std::span others = std::span(windowset::kCreationOrder).subspan(1);
    if (windows_.has(others.front())) {
        return;
    }
    buildRestTimer_->stop();
    form1_->removeEventFilter(this);
    for (const Window window : others) {
        windows_.add(make(window));
    }
}

FormWindow* ContestWindows::make(Window window)
{
    const windowset::WindowDesign design = windowset::windowDesign(window);
    // Owned windows are children of their owner, which destroys them.
    QWidget* owner = design.owner ? windows_.window(*design.owner) : nullptr;
    if (design.kind == windowset::WindowKind::Registration) {
        return new RegistrationWindow(design, context_, owner);
    }
    return new FormWindow(design, context_, owner);
}

} // namespace zeltir
