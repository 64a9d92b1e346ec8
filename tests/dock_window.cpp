// A taskbar for the window-manager test: a dock window along the bottom of
// the screen, as wide as it and 48 px high, that asks the window manager to
// keep that strip free (_NET_WM_STRUT_PARTIAL, and _NET_WM_STRUT for older
// window managers). It stays until it is killed. Usage: dock_window
#include "xlib_helpers.h"

#include <X11/Xutil.h>

int main()
{
    Display *display = openDisplay("dock_window");
    const int screen = DefaultScreen(display);
    const long width = DisplayWidth(display, screen), height = 48;
    const long top = DisplayHeight(display, screen) - height;
    const Window dock = XCreateSimpleWindow(display, RootWindow(display, screen), 0, int(top), unsigned(width),
                                            unsigned(height), 0, 0, 0x404040);

    const long type = long(XInternAtom(display, "_NET_WM_WINDOW_TYPE_DOCK", False));
    setProperty(display, dock, "_NET_WM_WINDOW_TYPE", XA_ATOM, &type, 1);
    // Left, right, top and bottom, then where along each edge the strip lies:
    // here the bottom one, from the screen's first column to its last.
    const long strut[] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, width - 1};
    setProperty(display, dock, "_NET_WM_STRUT_PARTIAL", XA_CARDINAL, strut, 12);
    setProperty(display, dock, "_NET_WM_STRUT", XA_CARDINAL, strut, 4);
    // Without a position of its own the window manager places it as it likes.
    XSizeHints hints{};
    hints.flags = USPosition | PPosition;
    hints.x = 0;
    hints.y = int(top);
    XSetWMNormalHints(display, dock, &hints);
    XMapWindow(display, dock);
    XFlush(display);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
    }
}
