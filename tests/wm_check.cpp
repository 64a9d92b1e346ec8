// Prints whether a window manager runs on the X display, as the program
// sees it through Qt's xcb platform plugin: "runs" or "none".
// Usage: wm_check
#include "x11_desktop.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    std::puts(x11::windowManagerRuns() ? "runs" : "none");
}
