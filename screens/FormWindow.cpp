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

FormWindow::FormWindow(const windowset::WindowDesign& design, QWidget* owner)
    : QWidget(owner, flagsFor(design.frame, owner)), name_(design.window), frame_(design.frame)
{
    setObjectName(QString::fromStdString(windowName(design.window)));
    setWindowTitle(QString::fromStdString(design.title));
    setFixedSize(design.clientSize.width, design.clientSize.height);
    setFont(tahoma(windowset::kWindowFontPixels));
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);
    for (const windowset::ControlDesign& control : design.controls) {
        QWidget* widget = addControl(this, design, control);
        if (control.handler != windowset::Handler::None) {
            buttons_.emplace_back(control.handler, qobject_cast<QAbstractButton*>(widget));
        }
    }
    linkTabOrder(design.tabOrder);
}

void FormWindow::present()
{
    show();
    raise();
    activateWindow();
}

QAbstractButton* FormWindow::button(windowset::Handler role) const
{
    for (const auto& [handler, button] : buttons_) {
        if (handler == role) {
            return button;
        }
    }
    qFatal("%s has no button for that handler", qPrintable(objectName()));
}

void FormWindow::linkTabOrder(const std::vector<std::string_view>& names)
{
    QWidget* previous = nullptr;
    for (const std::string_view name : names) {
        auto* control = findChild<QWidget*>(qtText(name), Qt::FindDirectChildrenOnly);
        if (previous) {
            setTabOrder(previous, control);
        } else {
            firstControl_ = control;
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
    if (event->spontaneous() && frame_ == windowset::Frame::NoCaptionButtons) {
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
