#include "FramePlacement.h"

#include <QWidget>

namespace zeltir {
namespace {

QMargins lastKnownFrame;

} // namespace

QMargins frameMargins(const QWidget& window)
{
    const QRect outer = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

QPoint centredFrameOrigin(QSize client, const QMargins& frame, const QRect& area)
{
    const QSize outer = client.grownBy(frame);
    return {area.x() + (area.width() - outer.width()) / 2,
            area.y() + (area.height() - outer.height()) / 2};
}

void centreFrame(QWidget& window, const QRect& area)
{
    const QMargins known = frameMargins(window);
    const QMargins frame = known.isNull() ? lastKnownFrame : known;
    QPoint topLeft = centredFrameOrigin(window.size(), frame, area);
    // move() places the frame of a window not created yet, and of one whose frame Qt knows; a
    // created window without a known frame is placed by its client area.
    if (known.isNull() && window.testAttribute(Qt::WA_WState_Created)) {
        topLeft += QPoint(frame.left(), frame.top());
    }
    window.move(topLeft);
}

void noteFrame(const QWidget& window)
{
    const QMargins frame = frameMargins(window);
    if (!frame.isNull()) {
        lastKnownFrame = frame;
    }
}

} // namespace zeltir
