#include "FinishWindow.h"

#include "Contest.h"
#include "Controls.h"

#include <QLabel>
#include <QPushButton>

namespace zeltir {

FinishWindow::FinishWindow(Contest& contest, QWidget* owner)
    : FormWindow(Window::Form23, {854, 668}, QStringLiteral("Зельтир завершен!"),
                 CaptionButtons::None, owner),
      contest_(contest)
{
    addPicture(this, {20, 47, 810, 540}, QStringLiteral("finish.jpg"));
    addLabel(this, "Label2", {20, 608, 250, 33}, QStringLiteral("Затраченное время:"), {27},
             Qt::AlignCenter);
    addLabel(this, "Label1", {292, 608, 110, 33}, QStringLiteral("00:00:00"), {27},
             Qt::AlignCenter);
    auto* leave = addButton(this, "Button2", {740, 8, 90, 33}, QStringLiteral("Выход"), {16, true});
    linkTabOrder({leave});
    connect(leave, &QPushButton::clicked, this, &FinishWindow::Button2Click);
}

void FinishWindow::Button2Click()
{
    runHandler([this] { contest_.LeaveFinished(); });
}

} // namespace zeltir
