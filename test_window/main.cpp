/*
 * Runs the test: styled, loaded into its waiting state, shown centred.
 */
#include "test_window.h"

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
