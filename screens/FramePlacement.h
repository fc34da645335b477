#pragma once

#include "Display.h"

#include <QMargins>

class QWidget;

namespace zeltir {

// The margins the window manager has put round a top-level window; null until it has framed it.
QMargins frameMargins(const QWidget& window);

// Places a top-level window where its frame, title bar included, goes on the display the first
// time it is shown. Until the window manager has framed this window, the frame of the last window
// it framed stands in.
void centreFrame(QWidget& window, const windowset::Display& display);

// Remembers the window's frame, once it has one, for windows not yet framed.
void noteFrame(const QWidget& window);

} // namespace zeltir
