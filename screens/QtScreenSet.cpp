/*
 * Maps the window set's calls onto the Qt windows added to it. Each window is kept in a slot
 * indexed by its number less one, and controls are found by name among a window's direct children.
 * Texts cross between std::string and QString as UTF-8 on every get and set. Closing Form1 ends
 * the event loop, and any other window is only hidden.
 */
#include "QtScreenSet.h"

#include "MessageWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zeltir {

void QtScreenSet::add(FormWindow* window)
{
    // Windows are numbered from one, so Form1 fills slot 0, and a later add of the same window
    // replaces the earlier one.
    windows_.at(static_cast<std::size_t>(window->name()) - 1) = window;
}

bool QtScreenSet::has(Window window) const
{
    return windows_.at(static_cast<std::size_t>(window) - 1) != nullptr;
}

FormWindow* QtScreenSet::window(Window window) const
{
    FormWindow* added = windows_.at(static_cast<std::size_t>(window) - 1);
    Q_ASSERT_X(added, "QtScreenSet::window", "the window has not been added");
    return added;
}

void QtScreenSet::show(Window window)
{
    this->window(window)->present();
}

void QtScreenSet::hide(Window window)
{
    this->window(window)->hide();
}

std::string QtScreenSet::title(Window window) const
{
    return this->window(window)->windowTitle().toStdString();
}

void QtScreenSet::setTitle(Window window, const std::string& text)
{
    this->window(window)->setWindowTitle(QString::fromStdString(text));
}

std::string QtScreenSet::text(Window window, Control control) const
{
    const QWidget* widget = this->control(window, control);
    // An edit gives its text and a combo box the text it shows; any other control is taken to be a
    // label.
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        return box->currentText().toStdString();
    }
    return qobject_cast<const QLabel*>(widget)->text().toStdString();
}

void QtScreenSet::setText(Window window, Control control, const std::string& text)
{
    QWidget* widget = this->control(window, control);
    const QString value = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        box->setEditText(value);
    } else {
        qobject_cast<QLabel*>(widget)->setText(value);
    }
}

void QtScreenSet::message(const std::string& text)
{
    showMessage(QString::fromStdString(text), window(Window::Form1));
}

void QtScreenSet::close(Window window)
{
    if (window == Window::Form1) {
        // Ending the event loop ends the program rather than hiding the main window.
        QCoreApplication::quit();
    } else {
        this->window(window)->hide();
    }
}

QWidget* QtScreenSet::control(Window window, Control control) const
{
    return this->window(window)->findChild<QWidget*>(QString::fromStdString(controlName(control)),
                                                     Qt::FindDirectChildrenOnly);
}

} // namespace zeltir
