#include "window_look.h"

#include <QApplication>
#include <QIcon>
#include <QStyleFactory>

void useWindowLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/physics-test.ico")));
}
