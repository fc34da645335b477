/*
 * Carries the shared window calls over to the program's Qt windows. Windows sit in a fixed array
 * at their Window value less one, and each call reaches its window through window(), which first
 * asks buildMissing_ for one not yet added. Text calls find a control among the window's direct
 * children by its controlName() name, then treat it as a line edit, combo box or label.
 */
#include "QtWindows.h"

#include "Controls.h"
#include "MessageWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zeltir {

void QtWindows::add(FormWindow* window)
{
    // Window values count from 1, so Form1 goes to slot 0; a value past kWindowCount makes at()
    // throw std::out_of_range.
    windows_.at(static_cast<std::size_t>(window->name()) - 1) = window;
}

bool QtWindows::has(Window window) const
{
    return windows_.at(static_cast<std::size_t>(window) - 1) != nullptr;
}

FormWindow* QtWindows::window(Window window) const
{
    // The assertion after this, active only in debug builds, checks that buildMissing_ did add the
    // window.
    if (!has(window)) {
        buildMissing_();
    }
    FormWindow* added = windows_.at(static_cast<std::size_t>(window) - 1);
    Q_ASSERT_X(added, "QtWindows::window", "the window has not been added");
    return added;
}

void QtWindows::show(Window window, const windowset::Showing& showing)
{
    this->window(window)->present(showing);
}

void QtWindows::hide(Window window)
{
    this->window(window)->hide();
}

std::string QtWindows::title(Window window) const
{
    return this->window(window)->windowTitle().toStdString();
}

void QtWindows::setTitle(Window window, const std::string& text)
{
    this->window(window)->setWindowTitle(QString::fromStdString(text));
}

std::string QtWindows::text(Window window, Control control) const
{
    const QWidget* widget = this->control(window, control);
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return edit->text().toStdString();
    }
    if (const auto* box = qobject_cast<const QComboBox*>(widget)) {
        return box->currentText().toStdString();
    }
    return qobject_cast<const QLabel*>(widget)->text().toStdString();
}

void QtWindows::setText(Window window, Control control, const std::string& text)
{
    QWidget* widget = this->control(window, control);
    const QString value = QString::fromStdString(text);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(value);
    } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
        // Sets the editable field's text without choosing an item, so the text need not be among
        // the items.
        box->setEditText(value);
    } else {
        qobject_cast<QLabel*>(widget)->setText(value);
    }
}

void QtWindows::appendItems(Window window, Control control, std::span<const std::string_view> items)
{
    auto* box = qobject_cast<QComboBox*>(this->control(window, control));
    const QString shown = box->currentText();
    for (const std::string_view item : items) {
        box->addItem(qtText(item));
    }
    // Filling an empty list makes its first item current, which would change the text.
    box->setCurrentIndex(-1);
    // The text read before adding is put back, so appending leaves the field as the user left it.
    box->setEditText(shown);
}

void QtWindows::message(const std::string& text)
{
    showMessage(QString::fromStdString(text), window(windowset::kMainWindow), frames_);
}

void QtWindows::errorReport(const std::string& text)
{
    showErrorReport(QString::fromStdString(text), window(windowset::kMainWindow), frames_);
}

void QtWindows::endProgram()
{
    QCoreApplication::quit();
}

QWidget* QtWindows::control(Window window, Control control) const
{
    // Only direct children are searched, so a control inside a nested widget is not found.
    return this->window(window)->findChild<QWidget*>(QString::fromStdString(controlName(control)),
                                                     Qt::FindDirectChildrenOnly);
}

} // namespace zeltir
