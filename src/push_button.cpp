/*
 * Return or keypad Enter clicks once per press, auto-repeats swallowed; other keys reach
 * QPushButton.
 */
#include "push_button.h"

#include <QKeyEvent>

void PushButton::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}
