#include "Controls.h"

#include "LineEdit.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace zeltir {
namespace {

template <typename ControlType>
ControlType* place(ControlType* control, const char* name, const QRect& box, const Look& look)
{
    control->setObjectName(QLatin1String(name));
    control->setFont(tahoma(look.pixels, look.bold));
    if (look.colour.isValid()) {
        QPalette palette = control->palette();
        palette.setColor(control->foregroundRole(), look.colour);
        control->setPalette(palette);
    }
    control->setGeometry(box);
    return control;
}

} // namespace

QFont tahoma(int pixels, bool bold)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Light hinting, as desktop font settings commonly ask for; the program's own font
    // configuration asks for nothing, which would mean full hinting and wider text.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QLabel* addLabel(QWidget* window, const char* name, const QRect& box, const QString& text,
                 const Look& look, Qt::Alignment alignment)
{
    auto* label = place(new QLabel(text, window), name, box, look);
    label->setAlignment(alignment);
    const int textWidth = QFontMetrics(label->font()).horizontalAdvance(text);
    if (textWidth > box.width()) {
        label->resize(textWidth, box.height());
    }
    return label;
}

QPushButton* addButton(QWidget* window, const char* name, const QRect& box, const QString& text,
                       const Look& look)
{
    auto* button = place(new QPushButton(text, window), name, box, look);
    // Outside a dialog, autoDefault only makes Enter press the button that has the focus.
    button->setAutoDefault(true);
    return button;
}

LineEdit* addEdit(QWidget* window, const char* name, const QRect& box, const Look& look)
{
    return place(new LineEdit(window), name, box, look);
}

PictureBox* addPicture(QWidget* window, const QRect& box, const QString& picture,
                       PictureBox::Placement placement)
{
    return place(new PictureBox(picture, placement, window), "Image1", box, {});
}

} // namespace zeltir
