#include "frame_extents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#ifdef HAVE_XLIB
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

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

// The window manager draws the frame only once the window is mapped, but
// one that follows the desktop's window-manager conventions tells its size
// on request, beforehand.
QMargins frameExtents(QWindow *window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return {};
    const Window root = DefaultRootWindow(display);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (!cardinals(display, root, XInternAtom(display, "_NET_SUPPORTED", False), XA_ATOM).contains(long(request)))
        return {};

    const Window id = window->winId();
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = id;
    message.xclient.message_type = request;
    message.xclient.format = 32;
    XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(display);

    // The answer is a property on the window; a busy window manager may take
    // a moment, and one that never answers costs a fraction of a second once.
    for (QDeadlineTimer deadline(500);; QThread::msleep(5)) {
        const QList<long> lrtb = cardinals(display, id, extents, XA_CARDINAL);
        if (lrtb.size() == 4)
            return QMargins(int(lrtb[0]), int(lrtb[2]), int(lrtb[1]), int(lrtb[3]));
        if (deadline.hasExpired())
            return {};
    }
}

#else

QMargins frameExtents(QWindow *) { return {}; }

#endif
