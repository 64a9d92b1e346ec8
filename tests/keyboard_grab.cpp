// Takes the keyboard away from the program for a while, as a hot key, a
// screenshot tool or a layout switcher does: an X11 keyboard grab.
//   --release KEYSYM  releases that key through the XTest extension during
//                     the grab, so the release comes here, not to the program
//   --stall PID       stops the program (SIGSTOP) from 20 ms into the grab
//                     until 30 ms after both the grab and Qt's 100 ms wait
//                     after a focus-out are over, as a loaded computer
//                     stalls it: the end of the grab and Qt's late
//                     focus-out then reach it together
// Usage: keyboard_grab [--release KEYSYM] [--stall PID] MILLISECONDS
#include "xlib_helpers.h"

#include <X11/extensions/XTest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: keyboard_grab [--release KEYSYM] [--stall PID] MILLISECONDS\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    const char *release = nullptr;
    pid_t stalled = 0;
    int i = 1;
    for (; i + 1 < argc && std::strncmp(argv[i], "--", 2) == 0; i += 2) {
        if (std::strcmp(argv[i], "--release") == 0)
            release = argv[i + 1];
        else if (std::strcmp(argv[i], "--stall") == 0)
            stalled = pid_t(std::strtol(argv[i + 1], nullptr, 10));
        else
            return usage();
    }
    if (i + 1 != argc)
        return usage();
    const long ms = std::strtol(argv[i], nullptr, 10);

    Display *display = openDisplay("keyboard_grab");
    KeyCode released = 0;
    if (release) {
        released = keycodeOf(display, release);
        if (!released) {
            std::fprintf(stderr, "keyboard_grab: no key %s\n", release);
            return 2;
        }
    }
    const Window root = DefaultRootWindow(display);
    if (XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) != GrabSuccess) {
        std::fprintf(stderr, "keyboard_grab: the keyboard cannot be grabbed\n");
        return 1;
    }
    if (released)
        XTestFakeKeyEvent(display, released, False, CurrentTime);
    XSync(display, False);
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    if (stalled) {
        sleepUntil(since(start, std::min(20L, ms)));
        kill(stalled, SIGSTOP);
    }
    sleepUntil(since(start, ms));
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    if (stalled) {
        sleepUntil(since(start, std::max(ms, 100L) + 30));
        kill(stalled, SIGCONT);
    }
    XCloseDisplay(display);
    return 0;
}
