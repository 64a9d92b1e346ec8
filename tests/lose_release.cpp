// Takes the release of a held key away from the program, as a hot key, a
// screenshot tool or a layout switcher does: grabs the keyboard, releases the
// key through the X test extension while it holds the grab, so the release
// comes here, waits a moment and lets go.
// Usage: lose_release KEYSYM [MILLISECONDS]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

int main(int argc, char **argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: lose_release KEYSYM [MILLISECONDS]\n");
        return 2;
    }
    const long ms = argc == 3 ? std::strtol(argv[2], nullptr, 10) : 60;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "lose_release: no display\n");
        return 1;
    }
    const KeySym keysym = XStringToKeysym(argv[1]);
    const KeyCode code = keysym == NoSymbol ? 0 : XKeysymToKeycode(display, keysym);
    if (!code) {
        std::fprintf(stderr, "lose_release: no key %s\n", argv[1]);
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    if (XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync, CurrentTime) != GrabSuccess) {
        std::fprintf(stderr, "lose_release: the keyboard cannot be grabbed\n");
        return 1;
    }
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XSync(display, False);
    const timespec pause{ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&pause, nullptr);
    XUngrabKeyboard(display, CurrentTime);
    XCloseDisplay(display);
    return 0;
}
