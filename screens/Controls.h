#pragma once

#include "PictureBox.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

namespace zeltir {

class LineEdit;

// How a control's text looks: Tahoma at a character height in pixels, bold or not, and a colour
// (none keeps the style's).
struct Look
{
    int pixels = 11;
    bool bold = false;
    QColor colour = {};
};

QFont tahoma(int pixels, bool bold = false);

// Each control is placed at its box in the window's client area and named for lookup by name.
// A label keeps its left edge and widens when its text needs more room than the box.
QLabel* addLabel(QWidget* window, const char* name, const QRect& box, const QString& text,
                 const Look& look = {}, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
// Enter presses a focused button as Space does; no button is a window's default.
QPushButton* addButton(QWidget* window, const char* name, const QRect& box, const QString& text,
                       const Look& look = {});
LineEdit* addEdit(QWidget* window, const char* name, const QRect& box, const Look& look = {});
PictureBox* addPicture(QWidget* window, const QRect& box, const QString& picture,
                       PictureBox::Placement placement = PictureBox::Placement::Centred);

} // namespace zeltir
