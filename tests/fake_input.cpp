// Presses keys and mouse buttons as a hand does, held long, drifting a few
// pixels, bouncing, through the X server's test extension (XTest): the X
// server stamps each event with its own time as it comes, so the program
// sees the steps timed to the millisecond.
//   at MS       waits until MS milliseconds after the start
//   move X Y    the pointer to X,Y on the screen
//   down WHAT   WHAT goes down: a key by its keysym name (Return, space,
//               KP_Enter) or a mouse button (button1, button3)
//   up WHAT     WHAT comes up
// Usage: fake_input STEP...
//   fake_input move 236 428 down button1 at 450 up button1 at 456 down button1 at 461 up button1
#include "xlib_helpers.h"

#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: fake_input [at MS | move X Y | down WHAT | up WHAT]...\n");
    return 2;
}

// A key or a mouse button going down or up; false where WHAT is neither.
bool fake(Display *display, const char *what, bool down)
{
    if (std::strncmp(what, "button", 6) == 0) {
        const int button = std::atoi(what + 6);
        return button >= 1 && button <= 5 && XTestFakeButtonEvent(display, unsigned(button), down, CurrentTime);
    }
    const KeyCode key = keycodeOf(display, what);
    return key && XTestFakeKeyEvent(display, key, down, CurrentTime);
}

} // namespace

int main(int argc, char **argv)
{
    Display *display = openDisplay("fake_input");
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    for (int i = 1; i < argc; ++i) {
        const char *step = argv[i];
        const int left = argc - i - 1;
        if (std::strcmp(step, "at") == 0 && left >= 1) {
            sleepUntil(since(start, std::strtol(argv[++i], nullptr, 10)));
            continue;
        }
        if (std::strcmp(step, "move") == 0 && left >= 2) {
            const int x = std::atoi(argv[i + 1]), y = std::atoi(argv[i + 2]);
            i += 2;
            XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
        } else if ((std::strcmp(step, "down") == 0 || std::strcmp(step, "up") == 0) && left >= 1) {
            if (!fake(display, argv[++i], step[0] == 'd')) {
                std::fprintf(stderr, "fake_input: no key or mouse button %s\n", argv[i]);
                return 2;
            }
        } else {
            return usage();
        }
        // Now, not when Xlib's buffer next goes out: the server stamps the
        // event as it takes it.
        XSync(display, False);
    }
    XCloseDisplay(display);
    return 0;
}
