#include "form1.h"
#include "window_look.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    useWindowLook();
    Form1 form;
    form.Load();
    form.showCentred();
    return app.exec();
}
