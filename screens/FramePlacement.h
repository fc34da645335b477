#pragma once

#include "Display.h"

#include <QMargins>

class QWidget;

namespace zeltir {

// The margins the window manager has put round a top-level window; null until it has framed it.
QMargins frameMargins(const QWidget& window);

// The frame a window set's windows have, as far as the window manager has shown it: the frame of
// the last window of the set it framed, null before the first. It stands in for a window not
// framed yet; each window set keeps its own.
class FrameGuess
{
  public:
    QMargins frame() const { return lastKnown_; }

    // Places a top-level window where its frame, title bar included, goes on the display the
    // first time it is shown, with the guess standing in for a frame the window has not got yet.
    void centre(QWidget& window, const windowset::Display& display) const;

    // Remembers the window's frame, once it has one, for windows not yet framed.
    void note(const QWidget& window);

  private:
    QMargins lastKnown_;
};

} // namespace zeltir
