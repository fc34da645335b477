#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

namespace zeltir {

// The margins the window manager has put round a top-level window; null until it has framed it.
QMargins frameMargins(const QWidget& window);

// Where the frame's top-left corner goes for a frame, client area included, centred on the area.
QPoint centredFrameOrigin(QSize client, const QMargins& frame, const QRect& area);

// Places a top-level window so that its frame, title bar included, is centred on the area. Until
// the window manager has framed this window, the frame of the last window it framed stands in.
void centreFrame(QWidget& window, const QRect& area);

// Remembers the window's frame, once it has one, for windows not yet framed.
void noteFrame(const QWidget& window);

} // namespace zeltir
