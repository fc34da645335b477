#include "RegistrationWindow.h"

#include <QComboBox>
#include <QCompleter>
#include <QStyledItemDelegate>

namespace zeltir {
namespace {

// The class list's items have the table's height as the layout scales it, whatever the style
// would make of them.
class ItemHeight : public QStyledItemDelegate
{
  public:
    ItemHeight(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

  private:
    int height_;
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

RegistrationWindow::RegistrationWindow(WindowContext& context, QWidget* owner)
    : FormWindow(windowset::windowDesign(Window::Form2), context, owner)
{
    auto* classBox = control<QComboBox>("ComboBox1");
    classBox->setItemDelegate(
        new ItemHeight(context.layout.pixels(windowset::kClassItemHeight), classBox));
    completeFromList(*classBox);
}

} // namespace zeltir
