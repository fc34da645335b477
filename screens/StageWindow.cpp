#include "StageWindow.h"

#include "Contest.h"
#include "Controls.h"
#include "LineEdit.h"

#include <QLabel>
#include <QPushButton>

namespace zeltir {
namespace {

const Look kButtonLook{16, true};

QString creationTitle(const StageRow& row)
{
    // Stage 1's title is the clock itself; the others show their name until their first tick.
    return row.stage == 1 ? QStringLiteral("00:00:00")
                          : QString::fromStdString(windowName(stageWindow(row.stage)));
}

} // namespace

StageWindow::StageWindow(const StageRow& row, Contest& contest, const StageWindow* clock,
                         const TimeSource& now, QWidget* owner)
    : FormWindow(stageWindow(row.stage), {854, 668}, creationTitle(row), row.buttons, owner),
      stage_(row.stage), contest_(contest), clock_(clock ? clock : this)
{
    addPicture(this, {20, 47, 810, 540}, QLatin1String(row.picture));
    addLabel(this, "Label1", {352, 8, row.headingWidth, 33},
             QStringLiteral("Этап №") + QString::number(row.stage), {27, false, Qt::red},
             Qt::AlignCenter);
    addLabel(this, "Label2", {20, 608, 213, 33}, QStringLiteral("Ключевое слово:"), {27},
             Qt::AlignCenter);
    auto* answer = addEdit(this, "Edit1", {239, 605, 484, 41}, {27, false, Qt::blue});
    auto* next =
        addButton(this, "Button1", {740, 608, 90, 33}, QStringLiteral("Далее"), kButtonLook);
    auto* leave =
        addButton(this, "Button2", {740, 8, 90, 33}, QStringLiteral("Выход"), kButtonLook);
    if (row.tabOrder == StageTabOrder::ExitFirst) {
        linkTabOrder({leave, next, answer});
    } else {
        linkTabOrder({answer, next, leave});
    }
    connect(next, &QPushButton::clicked, this, &StageWindow::Button1Click);
    connect(leave, &QPushButton::clicked, this, &StageWindow::Button2Click);
    connect(new StageTimer(this, now), &StageTimer::tick, this, &StageWindow::Timer1Timer);
}

void StageWindow::Button1Click()
{
    runHandler([this] { contest_.SubmitAnswer(stage_); });
}

void StageWindow::Button2Click()
{
    runHandler([this] { contest_.LeaveStage(stage_); });
}

void StageWindow::Timer1Timer()
{
    if (clock_ == this) {
        runHandler([this] { contest_.OnClockTick(); });
    } else {
        setWindowTitle(clock_->windowTitle());
    }
}

} // namespace zeltir
