#pragma once

#include "CheckRun.h"

#include <QLabel>
#include <QTextBrowser>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <optional>

namespace zeltir::check {

// The check's one window: the verdict first, the fingerprint large, then each check's line. It
// shows the lines as soon as they are known and runs the clock check on a one-shot Qt timer
// meanwhile; when the clock is done, the report is written and the verdict shown.
class CheckWindow : public QWidget
{
  public:
    explicit CheckWindow(const CheckRun& run);

    // The exit code once the check is done.
    int exitCode() const { return outcome_ ? outcome_->exitCode : kFaultFound; }

  private:
    void wake();
    void showLines(const std::vector<CheckLine>& lines);

    const CheckRun& run_;
    ClockWatch clock_;
    QTimer timer_;
    QLabel* verdict_;
    QLabel* fingerprint_;
    QTextBrowser* lines_;
    QLabel* note_;
    std::optional<CheckOutcome> outcome_;
};

} // namespace zeltir::check
