#pragma once
// What the tests' small Xlib programs share.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

// The display that DISPLAY names; without one the program ends at once.
inline Display *openDisplay(const char *program)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: no display\n", program);
        std::exit(1);
    }
    return display;
}

// Sets a property of 32-bit items.
inline void setProperty(Display *display, Window window, const char *name, Atom type, const void *items, int count)
{
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                    static_cast<const unsigned char *>(items), count);
}
