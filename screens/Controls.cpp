/*
 * Builds each control a window design lists as the matching Qt widget, then gives it its name,
 * font, colour and laid-out geometry. Text passes from the design's UTF-8 strings to QString
 * through qtText(). Every font is Tahoma at a pixel size the layout computes.
 */
#include "Controls.h"

#include "LineEdit.h"
#include "PictureBox.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace zeltir {
namespace {

using windowset::ControlDesign;
using windowset::ControlKind;

QString textOf(const ControlDesign& control)
{
    return qtText(control.text);
}

QLabel* makeLabel(QWidget* window, const ControlDesign& control)
{
    auto* label = new QLabel(textOf(control), window);
    // Centred labels are centred both ways; other labels sit at the left and are centred
    // vertically.
    label->setAlignment(control.kind == ControlKind::CentredLabel
                            ? Qt::AlignCenter
                            : Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QPushButton* makeButton(QWidget* window, const ControlDesign& control)
{
    auto* button = new QPushButton(textOf(control), window);
    // Outside a dialog, autoDefault only makes Enter press the button that has the focus.
    button->setAutoDefault(true);
    return button;
}

QComboBox* makeEditableCombo(QWidget* window)
{
    auto* box = new QComboBox(window);
    box->setEditable(true);
    // The combo box takes the program's LineEdit, as a child, in place of its own line edit.
    box->setLineEdit(new LineEdit(box));
    // Enter must not add the typed text to the list.
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

PictureBox* makePicture(QWidget* window, const windowset::WindowDesign& design)
{
    // A picture control shows the window design's picture and placement, not anything of the
    // control's own.
    return new PictureBox(design.picture, design.placement, window);
}

QWidget* make(QWidget* window, const windowset::WindowDesign& design, const ControlDesign& control)
{
    switch (control.kind) {
    case ControlKind::Label:
    case ControlKind::CentredLabel:
        return makeLabel(window, control);
    case ControlKind::Edit:
        return new LineEdit(window);
    case ControlKind::EditableCombo:
        return makeEditableCombo(window);
    case ControlKind::PushButton:
        return makeButton(window, control);
    case ControlKind::Picture:
        return makePicture(window, design);
    }
    return nullptr;
}

} // namespace

QString qtText(std::string_view text)
{
    // The size is passed explicitly, so the view need not end in a null and embedded nulls are
    // kept.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont tahoma(int pixels, bool bold)
{
    QFont font(qtText(windowset::kFontFamily));
    // A pixel size rather than a point size, so the text is exactly the size the layout computed,
    // whatever the screen's dpi.
    font.setPixelSize(pixels);
    font.setBold(bold);
    // Light hinting, as desktop font settings commonly ask for; the program's own font
    // configuration asks for nothing, which would mean full hinting and wider text.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

QWidget* addControl(QWidget* window, const windowset::WindowDesign& design,
                    const ControlDesign& control, const windowset::Layout& layout)
{
    QWidget* widget = make(window, design, control);
    widget->setObjectName(qtText(control.name));
    // The font is set before the label measurement below, which reads the widget's own font.
    widget->setFont(tahoma(layout.fontPixels(control.font), control.font.bold));
    // Only controls whose colour maps to a text colour get a palette; the rest keep the one they
    // inherit.
    if (const auto colour = windowset::textColour(control.colour)) {
        QPalette palette = widget->palette();
        // foregroundRole() gives each widget type its own text role, so one call colours label and
        // button text alike.
        palette.setColor(widget->foregroundRole(),
                         QColor(colour->red, colour->green, colour->blue));
        widget->setPalette(palette);
    }
    windowset::Box box = layout.box(control.box);
    // A label's box is fitted to its text's width as drawn in its own font.
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        box =
            windowset::labelBox(box, QFontMetrics(label->font()).horizontalAdvance(label->text()));
    }
    // The geometry is relative to the window, which is the widget's parent.
    widget->setGeometry(box.left, box.top, box.width, box.height);
    return widget;
}

} // namespace zeltir
