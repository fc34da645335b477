#include "LineEdit.h"

#include <QRegularExpression>
#include <limits>

namespace zeltir {

LineEdit::LineEdit(QWidget* parent) : QLineEdit(parent)
{
    // No field has a length limit; Qt's default would cut text at 32767 characters.
    setMaxLength(std::numeric_limits<int>::max());
    connect(this, &QLineEdit::textEdited, this, &LineEdit::cutAtLineBreak);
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
