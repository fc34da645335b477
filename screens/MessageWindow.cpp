#include "MessageWindow.h"

#include "Application.h"
#include "DisplayFacts.h"

#include <QAbstractButton>
#include <QScreen>

namespace zeltir {

MessageWindow::MessageWindow(Icon icon, const QString& text, QWidget* owner,
                             const FrameGuess& frames)
    : QMessageBox(icon, applicationTitle(), text, Ok, owner), frames_(frames)
{
    setObjectName(QStringLiteral("MessageWindow"));
    setTextFormat(Qt::PlainText);
    // The style would put an icon on the button; the program's button shows its text alone.
    button(Ok)->setIcon({});
    setDefaultButton(Ok);
    setEscapeButton(Ok);
}

void MessageWindow::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // Qt's message box lays its text out within half the screen width, and has its size only
    // now; it is centred on the screen whether or not its owner is visible.
    frames_.centre(*this, readDisplay(*screen()));
}

void showMessage(const QString& text, QWidget* owner, const FrameGuess& frames)
{
    MessageWindow(QMessageBox::NoIcon, text, owner, frames).exec();
}

void showErrorReport(const QString& text, QWidget* owner, const FrameGuess& frames)
{
    MessageWindow(QMessageBox::Critical, text, owner, frames).exec();
}

} // namespace zeltir
