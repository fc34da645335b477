#include "FormWindow.h"

#include "Controls.h"
#include "StageTimer.h"

#include <QAbstractButton>
#include <QBackingStore>
#include <QCloseEvent>

namespace zeltir {
namespace {

Qt::WindowFlags flagsFor(windowset::Frame frame, QWidget* owner)
{
    // An owned window is a dialog of its owner, which keeps it off the taskbar.
    Qt::WindowFlags flags = owner ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (frame == windowset::Frame::SystemMenuAndCloseBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

} // namespace

FormWindow::FormWindow(const windowset::WindowDesign& design, WindowContext& context,
                       QWidget* owner)
    : QWidget(owner, flagsFor(design.frame, owner)), name_(design.window), frame_(design.frame),
      context_(context)
{
    const windowset::Layout& layout = context_.layout;
    setObjectName(QString::fromStdString(windowName(design.window)));
    setWindowTitle(QString::fromStdString(design.title));
    const windowset::Size client = layout.clientSize(design.clientSize);
    setFixedSize(client.width, client.height);
    setFont(tahoma(layout.windowFontPixels()));
    // Windows' button face, as a made contest's pictures have it in their margins; Qt's own
    // button colour is a shade darker.
    const windowset::RgbColour face = windowset::kWindowBackground;
    QPalette background = palette();
    background.setColor(QPalette::Window, QColor(face.red, face.green, face.blue));
    setPalette(background);
    setAutoFillBackground(true);
    for (const windowset::ControlDesign& control : design.controls) {
        QWidget* widget = addControl(this, design, control, layout);
        if (control.handler != windowset::Handler::None) {
            connect(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked, this,
                    [this, handler = control.handler] { behaviour().press(name_, handler); });
        }
    }
    linkTabOrder(design.tabOrder);
    if (design.hasTimer) {
        connect(new StageTimer(this, context_.now), &StageTimer::tick, this,
                &FormWindow::Timer1Timer);
    }
}

void FormWindow::Timer1Timer()
{
    behaviour().tick(name_);
}

void FormWindow::present(const windowset::Showing& showing)
{
    // Placed before it is shown, so that the window manager places the frame.
    if (showing.centred) {
        placeOnDesktop();
    }
    show();
    raise();
    activateWindow();
    findChild<QWidget*>(qtText(showing.focus), Qt::FindDirectChildrenOnly)
        ->setFocus(Qt::OtherFocusReason);
}

void FormWindow::linkTabOrder(const std::vector<std::string_view>& names)
{
    QWidget* previous = nullptr;
    for (const std::string_view name : names) {
        auto* control = findChild<QWidget*>(qtText(name), Qt::FindDirectChildrenOnly);
        if (previous) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}

void FormWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A hidden window's part of the run is over, yet Qt would keep its window-sized buffer to the
    // end. Qt sizes the buffer again before the window is next painted.
    if (QBackingStore* store = backingStore(); store && !event->spontaneous()) {
        store->resize(QSize(0, 0));
    }
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    context_.frames.note(*this);
    // Framing moves the client area; now that the frame is known, place it for real.
    if (frameGuessed_ && !frameMargins(*this).isNull()) {
        frameGuessed_ = false;
        placeOnDesktop();
    }
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // The program's own closing is never refused; a close asked for from outside goes through
    // the behaviour, which hides the window itself when it takes the close.
    if (event->spontaneous()) {
        event->ignore();
        behaviour().requestClose(name_, frame_);
        return;
    }
    QWidget::closeEvent(event);
}

void FormWindow::placeOnDesktop()
{
    frameGuessed_ = frameMargins(*this).isNull();
    context_.frames.centre(*this, context_.layout.display());
}

} // namespace zeltir
