#include "placement.h"

#include <QtMath>

namespace {

// Where the frame's edge and the client area's edge lie along one direction.
// Where the window does not fit, the client area's edge is rounded up, so
// that the frame's never lies outside the area.
int clientStart(int areaStart, int room, qreal frameBefore, qreal frameAfter, int client)
{
    const qreal whole = frameBefore + client + frameAfter;
    if (whole > room)
        return qCeil(areaStart + frameBefore);
    return qRound(areaStart + (room - whole) / 2 + frameBefore);
}

} // namespace

QPoint centredClientCorner(QSize client, QMarginsF frame, QRect area)
{
    return QPoint(clientStart(area.left(), area.width(), frame.left(), frame.right(), client.width()),
                  clientStart(area.top(), area.height(), frame.top(), frame.bottom(), client.height()));
}
