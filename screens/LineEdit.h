#pragma once

#include <QLineEdit>

namespace zeltir {

// A single-line field with no length limit that never holds a line break: text pasted or
// dropped into it keeps only what comes before its first line break, as a native single-line
// edit does.
class LineEdit : public QLineEdit
{
    Q_OBJECT

  public:
    explicit LineEdit(QWidget* parent);

  signals:
    // A character was typed into the field, not a control key such as Backspace.
    void characterTyped();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void cutAtLineBreak(const QString& text);
};

} // namespace zeltir
