#pragma once

#include <QLabel>

// A label with a thin black border, in whole device pixels at any pixel
// ratio. QFrame's own box would take the text colour, which is white on the
// indicators.
class BoxLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;
};
