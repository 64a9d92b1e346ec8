// A stand-in window manager that draws no frames, but asked for the size of
// the frame it would draw tells one with uneven sides: left 2, right 9,
// top 20, bottom 5. A window that centres its frame must then lie off the
// screen's centre by these; swapping two sides moves it. It maps and moves
// windows as they ask.
//
// With --late it tells a window its frame only when the test says so, well
// after the program stopped waiting for it, however loaded the machine: it
// leaves _NET_REQUEST_FRAME_EXTENTS unanswered and maps windows without
// _NET_FRAME_EXTENTS. When a client sets the root's _UNEVEN_FRAME_TELL to a
// window's id, it sets the frame on that window and pings it (EWMH's
// _NET_WM_PING); when the window answers, it sets the root's
// _UNEVEN_FRAME_TOLD to the same id. A client handles its events in order, so
// by then the program has handled the frame, and any move it asked for in
// reply has been carried out here before the answer.
// Usage: uneven_frame_wm [--late]
#include "xlib_helpers.h"

#include <cstring>

namespace {

// A window's id in a root property that a client set, 0 where there is none.
long windowNamedBy(Display *display, Window root, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    long id = 0;
    if (XGetWindowProperty(display, root, property, 0, 1, False, AnyPropertyType, &type, &format, &count, &after,
                           &data) == Success && format == 32 && count == 1)
        id = *reinterpret_cast<const long *>(data);
    XFree(data);
    return id;
}

} // namespace

int main(int argc, char **argv)
{
    const bool late = argc > 1 && std::strcmp(argv[1], "--late") == 0;
    Display *display = openDisplay("uneven_frame_wm");
    const Window root = DefaultRootWindow(display);
    // Only one client may redirect the root's children: where another window
    // manager runs, Xlib's default error handler ends this one with BadAccess.
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask | PropertyChangeMask);
    XSync(display, False);

    // Announced as ICCCM and EWMH ask: the manager selection WM_S0, and a
    // child window that the root names in _NET_SUPPORTING_WM_CHECK and that
    // names itself.
    const Window check = XCreateSimpleWindow(display, root, -1, -1, 1, 1, 0, 0, 0);
    XSetSelectionOwner(display, XInternAtom(display, "WM_S0", False), check, CurrentTime);
    const long checkId = static_cast<long>(check);
    setProperty(display, check, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &checkId, 1);
    setProperty(display, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, &checkId, 1);
    const Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    const long supported[] = {long(XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False)), long(request),
                              long(XInternAtom(display, "_NET_FRAME_EXTENTS", False))};
    setProperty(display, root, "_NET_SUPPORTED", XA_ATOM, supported, 3);
    XSync(display, False);

    const Atom tell = XInternAtom(display, "_UNEVEN_FRAME_TELL", False);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    const long sides[] = {2, 9, 20, 5}; // left, right, top, bottom
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapRequest:
            if (!late)
                setProperty(display, event.xmaprequest.window, "_NET_FRAME_EXTENTS", XA_CARDINAL, sides, 4);
            XMapWindow(display, event.xmaprequest.window);
            break;
        case ConfigureRequest: {
            const XConfigureRequestEvent &asked = event.xconfigurerequest;
            XWindowChanges changes{asked.x, asked.y, asked.width, asked.height, asked.border_width, asked.above,
                                   asked.detail};
            XConfigureWindow(display, asked.window, static_cast<unsigned>(asked.value_mask), &changes);
            break;
        }
        case ClientMessage: {
            const XClientMessageEvent &message = event.xclient;
            if (message.message_type == request && !late)
                setProperty(display, message.window, "_NET_FRAME_EXTENTS", XA_CARDINAL, sides, 4);
            // A window's answer to the ping comes back to the root.
            if (message.message_type == protocols && Atom(message.data.l[0]) == ping && message.window == root)
                setProperty(display, root, "_UNEVEN_FRAME_TOLD", XA_CARDINAL, &message.data.l[2], 1);
            break;
        }
        case PropertyNotify:
            if (late && event.xproperty.window == root && event.xproperty.atom == tell
                && event.xproperty.state == PropertyNewValue) {
                const long window = windowNamedBy(display, root, tell);
                if (!window)
                    break;
                setProperty(display, Window(window), "_NET_FRAME_EXTENTS", XA_CARDINAL, sides, 4);
                XEvent pingEvent{};
                pingEvent.xclient.type = ClientMessage;
                pingEvent.xclient.window = Window(window);
                pingEvent.xclient.message_type = protocols;
                pingEvent.xclient.format = 32;
                pingEvent.xclient.data.l[0] = long(ping);
                pingEvent.xclient.data.l[1] = CurrentTime;
                pingEvent.xclient.data.l[2] = window;
                XSendEvent(display, Window(window), False, NoEventMask, &pingEvent);
            }
            break;
        }
        XFlush(display);
    }
}
