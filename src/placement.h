#pragma once
// Where a window opens on its screen.

#include <QMarginsF>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner of a client area of the given size whose whole window,
// frame and all, is centred in the area; in a direction where the whole
// window is larger than the area, its frame starts where the area starts, so
// that the title bar is always on screen. All in the window's own units: the
// frame may come in fractions of them.
QPoint centredClientCorner(QSize client, QMarginsF frame, QRect area);
