#include "form1.h"
#include "press_filter.h"
#include "window_look.h"

#include <QApplication>

int main(int argc, char **argv)
{
    // The program takes no command line, and Qt gets none either:
    // its own options (-reverse, -style, …) must not change the window.
    static char name[] = "physics-test";
    char *qtArgv[] = {argc > 0 && argv[0] ? argv[0] : name, nullptr};
    int qtArgc = 1;
    QApplication app(qtArgc, qtArgv);
    useWindowLook();
    PressFilter oneClickAPress;
    Form1 form;
    form.Load();
    form.showCentred();
    return app.exec();
}
