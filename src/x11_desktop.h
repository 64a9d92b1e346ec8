#pragma once
// What the program asks of X11 directly, past Qt. Built only where Xlib, xcb
// and Qt's xcb platform plugin are there; elsewhere, and when the program
// runs on another Qt platform plugin (offscreen, Wayland), each call does
// nothing and finds nothing.

#include <QMargins>
#include <QSet>

#include <functional>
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

// Whether a window manager runs, by the EWMH check on Qt's X connection.
bool windowManagerRuns();

// The width of the frame that the window manager will draw around a window
// not shown yet, in device pixels, so that the whole window can be placed
// before it appears. Zero where no window manager runs or tells it.
QMargins frameExtents(QWindow *window);

// Ends the program with status 0 when another program destroys the window,
// as when the window is closed.
void quitWhenDestroyed(QWindow *window);

// Each time the window manager sets _NET_FRAME_EXTENTS on the window,
// frameTold gets the frame in device pixels: one that answers late tells it
// only after the window is shown.
void onFrameExtents(QWindow *window, std::function<void(QMargins)> frameTold);

#else

inline void askForDetectableAutoRepeat() {}
inline bool reportKeysDownOnFocus(QWindow *) { return false; }
inline std::optional<QSet<quint32>> keysDownOnFocus(const QByteArray &, const void *) { return {}; }
inline QMargins frameExtents(QWindow *) { return {}; }
inline bool windowManagerRuns() { return false; }
inline void quitWhenDestroyed(QWindow *) {}
inline void onFrameExtents(QWindow *, std::function<void(QMargins)>) {}

#endif

} // namespace x11
