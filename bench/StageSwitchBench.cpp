// Stage switching: the time from the end of the answer check after a "Далее" click on a correct
// answer to the next window exposed, for each of the twenty stages, on the program's own windows.
// The check itself (one Argon2id derivation) is timed beside it, from the click.
//
// The participant's road is driven through the windows' own controls: "Регистрация",
// "Пройти зельтир", then each stage's answer and "Далее". Exposure is seen in the process: the
// next window's Expose event, and the first paint of its picture after it. Run it on a real
// window system (an Xvfb display), where exposure comes from the server.
#include "AnswerDerivation.h"
#include "Application.h"
#include "ContestAnswers.h"
#include "ContestWindows.h"
#include "OwnContent.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace zeltir {
namespace {

constexpr qint64 kTimeoutMs = 10000;

struct Switch
{
    double checkMs = 0;
    double exposedMs = 0;
    double paintedMs = 0;
};

// Times one window's first exposure and the first paint of its picture from the end of the
// answer check, or from a start mark when there is no check.
class ExposureWatch : public QObject
{
  public:
    void expect(const QWidget* window)
    {
        window_ = window;
        picture_ = window->findChild<const QWidget*>(QStringLiteral("Image1"));
        exposedNs_ = paintedNs_ = -1;
        checkedNs_ = 0;
        sinceMark_.start();
    }

    // The answer check has just derived the typed text; what is left of it is two comparisons.
    void checkDone() { checkedNs_ = sinceMark_.nsecsElapsed(); }

    // Runs the event loop until the window is exposed and its picture, if it has one, painted.
    Switch wait()
    {
        while (exposedNs_ < 0 || (picture_ && paintedNs_ < 0)) {
            if (sinceMark_.elapsed() > kTimeoutMs) {
                throw std::runtime_error(window_->objectName().toStdString() + " was not shown");
            }
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
        }
        return {checkedNs_ / 1e6, (exposedNs_ - checkedNs_) / 1e6,
                ((picture_ ? paintedNs_ : exposedNs_) - checkedNs_) / 1e6};
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && exposedNs_ < 0 &&
            watched == window_->windowHandle() && window_->windowHandle()->isExposed()) {
            exposedNs_ = sinceMark_.nsecsElapsed();
        } else if (event->type() == QEvent::Paint && watched == picture_ && exposedNs_ >= 0 &&
                   paintedNs_ < 0) {
            paintedNs_ = sinceMark_.nsecsElapsed();
        }
        return false;
    }

  private:
    const QWidget* window_ = nullptr;
    const QWidget* picture_ = nullptr;
    QElapsedTimer sinceMark_;
    qint64 checkedNs_ = 0;
    qint64 exposedNs_ = -1;
    qint64 paintedNs_ = -1;
};

template <typename ControlType> ControlType* control(const QWidget* window, const char* name)
{
    return window->findChild<ControlType*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int run()
{
    startAnswerDerivation();
    prepareApplication();
    QTemporaryDir results;
    ExposureWatch watch;
    ContestWindows windows(ResultFileOptions{results.path().toStdString()},
                           StageAnswers(std::get<ContentView>(ownContent()).answers,
                                        [&watch](auto text, auto salt, auto cost) {
                                            const AnswerDigest digest =
                                                deriveAnswerDigest(text, salt, cost);
                                            watch.checkDone();
                                            return digest;
                                        }));
    QCoreApplication::instance()->installEventFilter(&watch);
    const auto showNext = [&](Window next, const std::function<void()>& action) {
        watch.expect(windows.window(next));
        action();
        return watch.wait();
    };

    showNext(Window::Form1, [&] { windows.showMainWindow(); });
    showNext(Window::Form2, [&] {
        QTest::mouseClick(control<QPushButton>(windows.window(Window::Form1), "Button1"),
                          Qt::LeftButton);
    });
    showNext(Window::Form3, [&] {
        QTest::mouseClick(control<QPushButton>(windows.window(Window::Form2), "Button1"),
                          Qt::LeftButton);
    });

    std::printf("Stage switching: \"Далее\" with the right answer, from the end of the check to "
                "the next window\n");
    std::vector<double> checks;
    std::vector<double> exposed;
    std::vector<double> painted;
    for (int stage = 1; stage <= kStageCount; ++stage) {
        const FormWindow* current = windows.window(stageWindow(stage));
        const std::string_view answer =
            testing::kStageAnswers.at(static_cast<std::size_t>(stage - 1));
        control<QLineEdit>(current, "Edit1")
            ->setText(QString::fromUtf8(answer.data(), static_cast<qsizetype>(answer.size())));
        const Window next = stage < kStageCount ? stageWindow(stage + 1) : Window::Form23;
        const Switch timing = showNext(next, [&] {
            QTest::mouseClick(control<QPushButton>(current, "Button1"), Qt::LeftButton);
        });
        if (current->isVisible()) {
            throw std::runtime_error("stage " + std::to_string(stage) + " did not take its answer");
        }
        std::printf("  stage %2d  check %6.2f ms  exposed %6.2f ms  picture painted %6.2f ms\n",
                    stage, timing.checkMs, timing.exposedMs, timing.paintedMs);
        checks.push_back(timing.checkMs);
        exposed.push_back(timing.exposedMs);
        painted.push_back(timing.paintedMs);
    }
    std::printf("  median    check %6.2f ms  exposed %6.2f ms (target under 8 ms)  picture painted "
                "%6.2f ms\n",
                median(checks), median(exposed), median(painted));
    return 0;
}

} // namespace
} // namespace zeltir

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    try {
        return zeltir::run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "zeltir_stage_switch_bench: %s\n", error.what());
        return 1;
    }
}
