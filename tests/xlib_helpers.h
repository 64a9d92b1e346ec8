#pragma once
// What the tests' small Xlib programs share.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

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

// The key code of a key by its keysym name (Return, space, KP_Enter); 0 for
// none.
inline KeyCode keycodeOf(Display *display, const char *name)
{
    const KeySym keysym = XStringToKeysym(name);
    return keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
}

// Sets a property of 32-bit items.
inline void setProperty(Display *display, Window window, const char *name, Atom type, const void *items, int count)
{
    XChangeProperty(display, window, XInternAtom(display, name, False), type, 32, PropModeReplace,
                    static_cast<const unsigned char *>(items), count);
}

// A moment `ms` milliseconds after `start`, on CLOCK_MONOTONIC, and a sleep
// until then: a program's steps timed from its start do not drift.
inline timespec since(const timespec &start, long ms)
{
    timespec at = start;
    at.tv_sec += ms / 1000;
    at.tv_nsec += (ms % 1000) * 1000000;
    if (at.tv_nsec >= 1000000000) {
        at.tv_sec += 1;
        at.tv_nsec -= 1000000000;
    }
    return at;
}

inline void sleepUntil(const timespec &at)
{
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}
