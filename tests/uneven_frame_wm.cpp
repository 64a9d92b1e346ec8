// A stand-in window manager that draws no frames, but asked for the size of
// the frame it would draw tells one with uneven sides: left 2, right 9,
// top 20, bottom 5. A window that centres its frame must then lie off the
// screen's centre by these; swapping two sides moves it. It maps and moves
// windows as they ask. Usage: uneven_frame_wm
#include "xlib_helpers.h"

int main()
{
    Display *display = openDisplay("uneven_frame_wm");
    const Window root = DefaultRootWindow(display);
    // Only one client may redirect the root's children: where another window
    // manager runs, Xlib's default error handler ends this one with BadAccess.
    XSelectInput(display, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(display, False);

    // Announced as the conventions ask: the manager selection, and a child
    // window that the root names and that names itself.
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

    const long sides[] = {2, 9, 20, 5}; // left, right, top, bottom
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapRequest:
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
        case ClientMessage:
            if (event.xclient.message_type == request)
                setProperty(display, event.xclient.window, "_NET_FRAME_EXTENTS", XA_CARDINAL, sides, 4);
            break;
        }
        XFlush(display);
    }
}
