#include "QtScreenSet.h"

#include "MessageWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <utility>

namespace zeltir {

void QtScreenSet::add(FormWindow* window)
{
    windows_.at(static_cast<std::size_t>(window->name()) - 1) = window;
}

void QtScreenSet::addLater(std::function<void()> addWindows)
{
    later_ = std::move(addWindows);
}

void QtScreenSet::buildLater() const
{
    if (const auto addWindows = std::exchange(later_, nullptr)) {
        addWindows();
    }
}

FormWindow* QtScreenSet::window(Window window) const
{
    const auto index = static_cast<std::size_t>(window) - 1;
    if (!windows_.at(index)) {
        buildLater();
    }
    return windows_.at(index);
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
        QCoreApplication::quit();
    } else {
        this->window(window)->hide();
    }
}

void QtScreenSet::appendItems(Window window, Control control, const QStringList& items)
{
    auto* box = qobject_cast<QComboBox*>(this->control(window, control));
    const QString shown = box->currentText();
    // Filling an empty list makes its first item current, which would change the text.
    box->addItems(items);
    box->setCurrentIndex(-1);
    box->setEditText(shown);
}

QWidget* QtScreenSet::control(Window window, Control control) const
{
    return this->window(window)->findChild<QWidget*>(QString::fromStdString(controlName(control)),
                                                     Qt::FindDirectChildrenOnly);
}

} // namespace zeltir
