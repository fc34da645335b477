#include "RegistrationWindow.h"

#include "Contest.h"
#include "Controls.h"
#include "LineEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace zeltir {
namespace {

// The class list's items are 13 px high, whatever the style would make of them.
class ItemHeight : public QStyledItemDelegate
{
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), 13};
    }
};

QComboBox* addClassBox(QWidget* window, const QRect& box)
{
    auto* classBox = new QComboBox(window);
    classBox->setObjectName(QStringLiteral("ComboBox1"));
    classBox->setEditable(true);
    classBox->setLineEdit(new LineEdit(classBox));
    // Enter must not add the typed text to the list.
    classBox->setInsertPolicy(QComboBox::NoInsert);
    classBox->setItemDelegate(new ItemHeight(classBox));
    classBox->setGeometry(box);
    return classBox;
}

} // namespace

RegistrationWindow::RegistrationWindow(Contest& contest, QWidget* owner)
    : FormWindow(Window::Form2, {436, 159}, QStringLiteral("Регистрация участника (команды)"),
                 CaptionButtons::None, owner),
      contest_(contest)
{
    addLabel(this, "Label1", {16, 8, 271, 13},
             QStringLiteral("Фамилия Имя (несколько участников через запятую)"));
    auto* names = addEdit(this, "Edit1", {16, 27, 401, 21});
    addLabel(this, "Label2", {16, 54, 29, 13}, QStringLiteral("Класс"));
    auto* classBox = addClassBox(this, {16, 73, 66, 21});
    addLabel(this, "Label3", {128, 54, 68, 13}, QStringLiteral("Номер школы"));
    auto* school = addEdit(this, "Edit2", {128, 73, 121, 21});
    auto* start = addButton(this, "Button1", {112, 112, 100, 25}, QStringLiteral("Пройти зельтир"));
    auto* leave = addButton(this, "Button2", {240, 112, 100, 25}, QStringLiteral("Выход"));
    linkTabOrder({names, school, classBox, start, leave});
    connect(start, &QPushButton::clicked, this, &RegistrationWindow::Button1Click);
    connect(leave, &QPushButton::clicked, this, &RegistrationWindow::Button2Click);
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
