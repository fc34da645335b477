#include "FormWindow.h"

#include "Controls.h"
#include "FramePlacement.h"
#include "IoError.h"
#include "MessageWindow.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QScreen>

namespace zeltir {
namespace {

Qt::WindowFlags flagsFor(FormWindow::CaptionButtons buttons, QWidget* owner)
{
    // An owned window is a dialog of its owner, which keeps it off the taskbar.
    Qt::WindowFlags flags = owner ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (buttons == FormWindow::CaptionButtons::CloseBox) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    }
    return flags;
}

} // namespace

FormWindow::FormWindow(Window name, QSize clientSize, const QString& title, CaptionButtons buttons,
                       QWidget* owner)
    : QWidget(owner, flagsFor(buttons, owner)), name_(name), buttons_(buttons)
{
    setObjectName(QString::fromStdString(windowName(name)));
    setWindowTitle(title);
    setFixedSize(clientSize);
    setFont(tahoma(11));
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);
}

void FormWindow::present()
{
    show();
    raise();
    activateWindow();
}

void FormWindow::linkTabOrder(std::initializer_list<QWidget*> controls)
{
    firstControl_ = *controls.begin();
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous) {
            setTabOrder(previous, control);
        }
        previous = control;
    }
}

void FormWindow::runHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        // Whatever failed, the participant sees it as a failed write and can try again.
        QWidget* mainWindow = parentWidget() ? parentWidget() : this;
        showErrorReport(QString::fromStdString(errorReportText(error.what())), mainWindow);
    }
}

void FormWindow::setVisible(bool visible)
{
    // Placed before it is first shown, so that the window manager places the frame.
    if (visible && !placed_) {
        placed_ = true;
        centreOnDesktop();
    }
    QWidget::setVisible(visible);
}

void FormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!event->spontaneous() && firstControl_) {
        firstControl_->setFocus(Qt::OtherFocusReason);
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
    noteFrame(*this);
    // Framing moves the client area; now that the frame is known, centre it for real.
    if (frameGuessed_ && !frameMargins(*this).isNull()) {
        frameGuessed_ = false;
        centreOnDesktop();
    }
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    // Window managers may offer a close on a window that asks for no buttons: only a window with
    // a close box takes it. The program's own closing is never refused.
    if (event->spontaneous() && buttons_ == CaptionButtons::None) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void FormWindow::centreOnDesktop()
{
    frameGuessed_ = frameMargins(*this).isNull();
    centreFrame(*this, screen()->virtualGeometry());
}

} // namespace zeltir
