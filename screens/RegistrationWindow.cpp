#include "RegistrationWindow.h"

#include "Contest.h"
#include "Controls.h"

#include <QComboBox>
#include <QCompleter>
#include <QStyledItemDelegate>

namespace zeltir {
namespace {

// The class list's items have the table's height, whatever the style would make of them.
class ItemHeight : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), windowset::kClassItemHeight};
    }
};

// Typing completes the text in the field to the first item that begins with it, whatever the
// letter case, and selects the completed part so that further typing replaces it; no list pops up.
void completeFromList(QComboBox& classBox)
{
    auto* completer = new QCompleter(classBox.model(), &classBox);
    completer->setCompletionMode(QCompleter::InlineCompletion);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchStartsWith);
    classBox.setCompleter(completer);
}

} // namespace

RegistrationWindow::RegistrationWindow(Contest& contest, QWidget* owner)
    : FormWindow(windowset::windowDesign(Window::Form2), owner), contest_(contest)
{
    auto* classBox = control<QComboBox>("ComboBox1");
    classBox->setItemDelegate(new ItemHeight(classBox));
    completeFromList(*classBox);
    onPress(windowset::Handler::StartRun, &RegistrationWindow::Button1Click);
    onPress(windowset::Handler::LeaveBeforeStart, &RegistrationWindow::Button2Click);
}

void RegistrationWindow::addClassItems()
{
    auto* classBox = control<QComboBox>("ComboBox1");
    const QString shown = classBox->currentText();
    // Filling an empty list makes its first item current, which would change the text.
    for (const std::string_view item : windowset::kClassItems) {
        classBox->addItem(qtText(item));
    }
    classBox->setCurrentIndex(-1);
    classBox->setEditText(shown);
}

void RegistrationWindow::Button1Click()
{
    runHandler([this] { contest_.StartRun(); });
}

void RegistrationWindow::Button2Click()
{
    runHandler([this] { contest_.LeaveBeforeStart(); });
}

} // namespace zeltir
