#include "ContestWindows.h"

#include "Application.h"
#include "Controls.h"
#include "DisplayFacts.h"
#include "RegistrationWindow.h"
#include "StageWindow.h"
#include "TitleWindow.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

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
      windows_([this] { buildOtherWindows(); }),
      behaviour_(windows_, std::move(resultFiles), std::move(answers)), context_{behaviour_,
                                                                                 layout_},
      now_(std::move(now)), buildRestTimer_(new QTimer(this))
{
    // Messages and the error report take the laid-out window font too.
    QApplication::setFont(tahoma(layout_.windowFontPixels()));
    form1_ = std::make_unique<TitleWindow>(context_);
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
    // Its decoder reads the contest content first, at the decoders' lower priority, so that
    // neither takes processor time from Qt's start.
    TitleWindow::decodePictureAhead();
}

void ContestWindows::showMainWindow()
{
    behaviour_.show(Window::Form1);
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
    if (windows_.has(Window::Form2)) {
        return;
    }
    buildRestTimer_->stop();
    form1_->removeEventFilter(this);
    windows_.add(new RegistrationWindow(context_, form1_.get()));
    for (int stage = 1; stage <= kStageCount; ++stage) {
        windows_.add(new StageWindow(stage, context_, now_, form1_.get()));
    }
    windows_.add(new FormWindow(windowset::windowDesign(Window::Form23), context_, form1_.get()));
}

} // namespace zeltir
