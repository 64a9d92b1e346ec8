#include "x11_desktop.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

// Xlib's macros clash with the toolkit's names: it comes after them.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

Display *display()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

// A property of 32-bit items, as Xlib hands them over: in longs.
QList<long> cardinals(Display *display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char *data = nullptr;
    QList<long> items;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &left,
                           &data) == Success
        && actualType == type && format == 32 && data) {
        const auto *values = reinterpret_cast<const long *>(data);
        items = QList<long>(values, values + count);
    }
    if (data)
        XFree(data);
    return items;
}

} // namespace

namespace x11 {

// A held key, as X repeats it by default, is a release and a press at the
// same instant; the toolkit tells them from a real release only when it sees
// the press already queued, which is a race. With XKB's detectable
// auto-repeat the server sends presses alone until the real release.
void askForDetectableAutoRepeat()
{
    if (Display *d = display()) {
        Bool supported = False;
        XkbSetDetectableAutoRepeat(d, True, &supported);
    }
}

// The window manager draws the frame only once the window is mapped, but
// one that follows the desktop's window-manager conventions tells its size
// on request, beforehand.
QMargins frameExtents(QWindow *window)
{
    Display *d = display();
    if (!d)
        return {};
    const Window root = DefaultRootWindow(d);
    const Atom request = XInternAtom(d, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(d, "_NET_FRAME_EXTENTS", False);
    if (!cardinals(d, root, XInternAtom(d, "_NET_SUPPORTED", False), XA_ATOM).contains(long(request)))
        return {};

    const Window id = window->winId();
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = id;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(d, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(d);

    // The answer is a property on the window; a busy window manager may take
    // a moment, and one that never answers costs a fraction of a second once.
    for (QDeadlineTimer deadline(500);; QThread::msleep(5)) {
        const QList<long> lrtb = cardinals(d, id, extents, XA_CARDINAL);
        if (lrtb.size() == 4)
            return QMargins(int(lrtb[0]), int(lrtb[2]), int(lrtb[1]), int(lrtb[3]));
        if (deadline.hasExpired())
            return {};
    }
}

} // namespace x11
