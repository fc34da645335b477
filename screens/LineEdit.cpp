#include "LineEdit.h"

#include "WindowTable.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace zeltir {

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent)
{
    // Qt's default would cut text at 32767 characters.
    setMaxLength(windowset::kFieldLengthLimit);
    connect(this, &QLineEdit::textEdited, this, &LineEdit::cutAtLineBreak);
}

void LineEdit::keyPressEvent(QKeyEvent* event)
{
    QLineEdit::keyPressEvent(event);
    if (const QString typed = event->text(); !typed.isEmpty() && typed.front().isPrint()) {
        emit characterTyped();
    }
}

void LineEdit::cutAtLineBreak(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("[\r\n]"));
    const qsizetype cut = text.indexOf(lineBreak);
    if (cut < 0) {
        return;
    }
    // The field held no line break before this edit, so the inserted text runs from the break
    // up to the cursor; what follows the cursor was there before and stays.
    const int cursor = cursorPosition();
    setText(text.left(cut) + text.mid(cursor));
    setCursorPosition(static_cast<int>(cut));
}

} // namespace zeltir
