#include "TitleWindow.h"

#include "Controls.h"
#include "QtScreenSet.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace zeltir {
namespace {

const QString kPicture = QStringLiteral("title.jpg");
// A title screen hidden under another window is not painted: the other windows, whose timers
// keep the contest clock, are built by then all the same.
constexpr int kBuildRestAtTheLatestMs = 500;

} // namespace

TitleWindow::TitleWindow(QtScreenSet& screens)
    : FormWindow(Window::Form1, {854, 588}, QStringLiteral("Зельтир 2013"), CaptionButtons::None,
                 nullptr),
      screens_(screens), buildRestTimer_(new QTimer(this))
{
    const Look buttonLook{16, true};
    addPicture(this, {80, 56, 689, 457}, kPicture, PictureBox::Placement::TopLeft);
    addLabel(this, "Label1", {304, 8, 208, 33}, QStringLiteral("Зельтир 2013"), {27, true, Qt::red},
             Qt::AlignCenter);
    auto* registration =
        addButton(this, "Button1", {216, 529, 150, 33}, QStringLiteral("Регистрация"), buttonLook);
    auto* leave =
        addButton(this, "Button2", {496, 529, 150, 33}, QStringLiteral("Выход"), buttonLook);
    linkTabOrder({registration, leave});
    buildRestTimer_->setObjectName(QStringLiteral("BuildRestTimer"));
    buildRestTimer_->setSingleShot(true);
    buildRestTimer_->setInterval(kBuildRestAtTheLatestMs);
    connect(buildRestTimer_, &QTimer::timeout, this, [this] { screens_.buildLater(); });
    connect(registration, &QPushButton::clicked, this, &TitleWindow::Button1Click);
    connect(leave, &QPushButton::clicked, this, &TitleWindow::Button2Click);
}

void TitleWindow::decodePictureAhead()
{
    zeltir::decodePictureAhead(kPicture);
}

void TitleWindow::Button1Click()
{
    QStringList classes;
    for (int schoolClass = 1; schoolClass <= 11; ++schoolClass) {
        classes << QString::number(schoolClass);
    }
    screens_.hide(Window::Form1);
    screens_.appendItems(Window::Form2, Control::ComboBox1, classes);
    screens_.show(Window::Form2);
}

void TitleWindow::showEvent(QShowEvent* event)
{
    FormWindow::showEvent(event);
    buildRestTimer_->start();
}

void TitleWindow::paintEvent(QPaintEvent* event)
{
    FormWindow::paintEvent(event);
    // Once the title screen is on view, the other windows are built at once, while it is read.
    if (buildRestTimer_->isActive()) {
        buildRestTimer_->start(0);
    }
}

void TitleWindow::Button2Click()
{
    screens_.close(Window::Form1);
}

} // namespace zeltir
