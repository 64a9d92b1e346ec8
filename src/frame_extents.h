#pragma once

#include <QMargins>

class QWindow;

// The width of the frame that the window manager will draw around a window
// not shown yet, so that the whole window can be placed before it appears.
// Zero where there is no frame to know of: no window manager, or one that
// does not tell, or not X11.
QMargins frameExtents(QWindow *window);
