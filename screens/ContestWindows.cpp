#include "ContestWindows.h"

#include "Application.h"
#include "FinishWindow.h"
#include "RegistrationWindow.h"
#include "StageWindow.h"
#include "TitleWindow.h"

#include <QEvent>
#include <QTimer>

namespace zeltir {
namespace {

// A title screen hidden under another window is not painted: the other windows, whose timers
// keep the contest clock, are built by then all the same.
constexpr int kBuildRestAtTheLatestMs = 500;

} // namespace

ContestWindows::ContestWindows(ResultFileOptions resultFiles, StageAnswers answers, TimeSource now)
    : contest_(screens_, std::move(resultFiles), std::move(answers)), now_(std::move(now)),
      form1_(std::make_unique<TitleWindow>(*this)), buildRestTimer_(new QTimer(this))
{
    screens_.add(form1_.get());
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
    TitleWindow::decodePictureAhead();
}

void ContestWindows::showMainWindow()
{
    screens_.show(Window::Form1);
    buildRestTimer_->start();
}

FormWindow* ContestWindows::window(Window window)
{
    if (!screens_.has(window)) {
        buildOtherWindows();
    }
    return screens_.window(window);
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
    if (screens_.has(Window::Form2)) {
        return;
    }
    buildRestTimer_->stop();
    form1_->removeEventFilter(this);
    screens_.add(new RegistrationWindow(contest_, form1_.get()));
    const StageWindow* clock = nullptr;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        auto* window = new StageWindow(stage, contest_, clock, now_, form1_.get());
        clock = clock ? clock : window;
        screens_.add(window);
    }
    screens_.add(new FinishWindow(contest_, form1_.get()));
}

} // namespace zeltir
