#include "form1.h"
#include "press_filter.h"
#include "window_look.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The program takes no command line, and the toolkit gets none either:
    // its own options (-reverse, -style, …) must not change the window.
    static char name[] = "physics-test";
    char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, toolkitArgv);
    useWindowLook();
    PressFilter oneClickAPress;
    Form1 form;
    form.Load();
    form.showCentred();
    return app.exec();
}
