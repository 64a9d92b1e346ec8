#pragma once

#include <QPushButton>

// A command or option button that Return and keypad Enter press too, as
// Space does: one click a key press, however long the key is held.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
