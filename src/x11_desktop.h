#pragma once
// What the program asks of an X11 desktop directly, past the toolkit. Built
// only where Xlib, xcb and the toolkit's X11 back end are there; elsewhere,
// and when the program runs on another window system, each call does nothing
// and finds nothing.

#include <QMargins>
#include <QSet>

#include <optional>

class QByteArray;
class QWindow;

namespace x11 {

#ifdef HAVE_X11_DESKTOP

// A held key comes as presses alone, with no release until the real one.
void askForDetectableAutoRepeat();

// Has the X server tell the window which keys are down each time it gets
// the keyboard back, for keysDownOnFocus() to read. False where it can't.
bool reportKeysDownOnFocus(QWindow *window);
// The keys (as native scan codes) that are down as the window gets the
// keyboard back, where the native event is the server's word on them.
std::optional<QSet<quint32>> keysDownOnFocus(const QByteArray &eventType, const void *message);

// The width of the frame that the window manager will draw around a window
// not shown yet, in device pixels, so that the whole window can be placed
// before it appears. Zero where no window manager runs or tells it.
QMargins frameExtents(QWindow *window);

// The program ends with status 0 when the window is destroyed by another
// program, as it does when the window is closed.
void quitWhenDestroyed(QWindow *window);

#else

inline void askForDetectableAutoRepeat() {}
inline bool reportKeysDownOnFocus(QWindow *) { return false; }
inline std::optional<QSet<quint32>> keysDownOnFocus(const QByteArray &, const void *) { return {}; }
inline QMargins frameExtents(QWindow *) { return {}; }
inline void quitWhenDestroyed(QWindow *) {}

#endif

} // namespace x11
