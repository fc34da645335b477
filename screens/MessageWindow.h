#pragma once

#include "FramePlacement.h"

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
    // Placed with the frame the owner's window set has seen.
    MessageWindow(Icon icon, const QString& text, QWidget* owner, const FrameGuess& frames);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    const FrameGuess& frames_;
};

// A message without an icon; returns once it is dismissed.
void showMessage(const QString& text, QWidget* owner, const FrameGuess& frames);
// The report of a failure: the stop icon and the error's text.
void showErrorReport(const QString& text, QWidget* owner, const FrameGuess& frames);

} // namespace zeltir
