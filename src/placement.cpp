#include "placement.h"

#include <QtMath>

namespace {

// Where the client area starts along one direction. Where the window does
// not fit, its frame starts at the area's start, and the client area's start
// is rounded up so that the frame never starts outside the area.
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
