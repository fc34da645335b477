#include "RegistrationWindow.h"

#include "ClassCompletion.h"
#include "LineEdit.h"

#include <QComboBox>
#include <QStyledItemDelegate>
#include <string>
#include <vector>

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

// Text typed at the end of the field is completed from the list as classCompletion() says, the
// completed part selected; no list pops up.
void complete(QComboBox& classBox)
{
    QLineEdit& field = *classBox.lineEdit();
    const QString typed = field.text();
    if (field.cursorPosition() != typed.size()) {
        return;
    }
    std::vector<std::string> items;
    for (int item = 0; item < classBox.count(); ++item) {
        items.push_back(classBox.itemText(item).toStdString());
    }
    const QString rest =
        QString::fromStdString(windowset::classCompletion(items, typed.toStdString()));
    if (!rest.isEmpty()) {
        field.setText(typed + rest);
        field.setSelection(static_cast<int>(typed.size()), static_cast<int>(rest.size()));
    }
}

} // namespace

RegistrationWindow::RegistrationWindow(const windowset::WindowDesign& design,
                                       WindowContext& context, QWidget* owner)
    : FormWindow(design, context, owner)
{
    auto* classBox = control<QComboBox>("ComboBox1");
    classBox->setItemDelegate(
        new ItemHeight(context.layout.pixels(windowset::kClassItemHeight), classBox));
    classBox->setMaxVisibleItems(windowset::kClassListVisibleItems);
    // Qt's own completer would complete by a rule of its own.
    classBox->setCompleter(nullptr);
    connect(qobject_cast<LineEdit*>(classBox->lineEdit()), &LineEdit::characterTyped, classBox,
            [classBox] { complete(*classBox); });
}

} // namespace zeltir
