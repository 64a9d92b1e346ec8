#include "x11_desktop.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

// Xlib's macros clash with the toolkit's names: it comes after them.
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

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

// After every focus-in, a keymap notification: the state of every key at
// that very moment. A key released while another program had the keyboard
// (a grab by a hot key, a screenshot tool, a layout switcher) shows up there.
void reportKeysDownOnFocus(QWindow *window)
{
    Display *d = display();
    XWindowAttributes attributes;
    if (!d || !XGetWindowAttributes(d, window->winId(), &attributes))
        return;
    XSelectInput(d, window->winId(), attributes.your_event_mask | KeymapStateMask);
    XFlush(d);
}

std::optional<QSet<quint32>> keysDownOnFocus(const QByteArray &eventType, const void *message)
{
    if (eventType != "xcb_generic_event_t")
        return {};
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & 0x7f) != XCB_KEYMAP_NOTIFY)
        return {};
    // A bit per key code; the event leaves out the first byte, codes 0 to 7,
    // which no key has.
    const auto *keymap = static_cast<const xcb_keymap_notify_event_t *>(message);
    QSet<quint32> down;
    for (quint32 code = 8; code < 256; ++code)
        if (keymap->keys[code / 8 - 1] & (1u << (code % 8)))
            down.insert(code);
    return down;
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
