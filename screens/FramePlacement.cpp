#include "FramePlacement.h"

#include "Geometry.h"

#include <QWidget>

namespace zeltir {

QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

void FrameGuess::centre(QWidget& window, const windowset::Display& display) const
{
    const QMargins known = frameMargins(window);
    const QMargins frame = known.isNull() ? lastKnown_ : known;
    const QSize outer = window.size().grownBy(frame);
    const windowset::Point origin =
        windowset::centredFrameOrigin({outer.width(), outer.height()}, display);
    QPoint topLeft(origin.x, origin.y);
    // move() places the frame of a window not created yet, and of one whose frame Qt knows; a
    // created window without a known frame is placed by its client area.
    if (known.isNull() && window.testAttribute(Qt::WA_WState_Created)) {
        topLeft += QPoint(frame.left(), frame.top());
    }
    window.move(topLeft);
}

void FrameGuess::note(const QWidget& window)
{
    const QMargins frame = frameMargins(window);
    if (!frame.isNull()) {
        lastKnown_ = frame;
    }
}

} // namespace zeltir
