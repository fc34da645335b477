#pragma once

#include <QMessageBox>

namespace zeltir {

// The program's modal message: captioned with the application title, one "OK" button that both
// Enter and Esc press, the text wrapped to at most half the screen width, centred on the screen.
// It disables every other window while it is open; timers keep ticking. When the program is
// asked to end meanwhile, it closes by itself.
class MessageWindow : public QMessageBox
{
    Q_OBJECT

  public:
    MessageWindow(Icon icon, const QString& text, QWidget* owner);

  protected:
    void showEvent(QShowEvent* event) override;
};

// A message without an icon; returns once it is dismissed.
void showMessage(const QString& text, QWidget* owner);
// The report of a failed result write: the stop icon and the error's text.
void showErrorReport(const QString& text, QWidget* owner);

} // namespace zeltir
