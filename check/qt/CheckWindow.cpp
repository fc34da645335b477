/*
 * Shows the check in one Qt window. The constructor lays out the widgets, shows the lines already
 * known and starts a single-shot precise timer for the ClockWatch's sleep. Each timeout calls
 * wake, which feeds the watch and restarts the timer until it is done. Then run_.finish takes the
 * clock facts, and the outcome's verdict, note and final lines replace the first ones.
 */
#include "CheckWindow.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace zeltir::check {
namespace {

QString qtText(const std::string& text)
{
    return QString::fromStdString(text);
}

QString linesHtml(const std::vector<CheckLine>& lines)
{
    QString html;
    for (const CheckLine& line : lines) {
        // Ok is green, Warning amber, and anything else red.
        const char* colour = line.mark == Mark::Ok        ? "#1a7f1a"
                             : line.mark == Mark::Warning ? "#b36b00"
                                                          : "#c00000";
        // The line text is escaped because setHtml would read a "<" or "&" in it as markup.
        html += QStringLiteral("<p><b style=\"color:%1\">%2</b>&nbsp;%3</p>")
                    .arg(QLatin1String(colour), qtText(std::string(markSign(line.mark))),
                         qtText(line.text).toHtmlEscaped());
    }
    return html;
}

QFont sized(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

CheckWindow::CheckWindow(const CheckRun& run)
    : run_(run), clock_([] { return TickSchedule::Clock::now(); }),
      verdict_(new QLabel(QStringLiteral("Идёт проверка часов, %1 с…").arg(ClockWatch::kSeconds))),
      fingerprint_(new QLabel), lines_(new QTextBrowser), note_(new QLabel)
{
    setWindowTitle(QStringLiteral("Проверка ПК перед зельтиром"));
    verdict_->setFont(sized(font(), 22, true));
    fingerprint_->setFont(sized(font(), 36, true));
    fingerprint_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Scrolled rather than cut where the texts are longer than the screen allows.
    lines_->setMinimumSize(720, 380);
    note_->setWordWrap(true);
    auto* close = new QPushButton(QStringLiteral("Закрыть"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    // The casts make the braced list a single list of QWidget pointers.
    for (QWidget* widget : {static_cast<QWidget*>(verdict_), static_cast<QWidget*>(fingerprint_),
                            static_cast<QWidget*>(lines_), static_cast<QWidget*>(note_)}) {
        layout->addWidget(widget);
    }
    layout->addWidget(close, 0, Qt::AlignRight);
    // Lines known before the clock check are shown at once.
    showLines(run_.lines());

    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &CheckWindow::wake);
    // Single-shot, so each wait follows the tick rule's sleep rather than a fixed interval.
    timer_.start(clock_.sleep());
}

void CheckWindow::showLines(const std::vector<CheckLine>& lines)
{
    const std::string& fingerprint = run_.fingerprint();
    fingerprint_->setText(
        fingerprint.empty() ? QString() : QStringLiteral("Отпечаток: ") + qtText(fingerprint));
    // The fingerprint label is hidden when the contest program could not be read.
    fingerprint_->setVisible(!fingerprint.empty());
    lines_->setHtml(linesHtml(lines));
}

void CheckWindow::wake()
{
    clock_.wake();
    if (!clock_.done()) {
        timer_.start(clock_.sleep());
        return;
    }
    // Reached once: after done() the timer is not restarted, so finish runs a single time.
    outcome_ = run_.finish(clock_.facts());
    verdict_->setText(qtText(outcome_->verdict));
    // Green only for kNoFault; any other exit code shows red.
    verdict_->setStyleSheet(outcome_->exitCode == kNoFault ? "color:#1a7f1a" : "color:#c00000");
    note_->setText(qtText(outcome_->reportNote));
    showLines(outcome_->lines);
}

} // namespace zeltir::check
