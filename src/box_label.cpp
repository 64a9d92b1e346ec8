/*
 * Paints the label normally, then a thin black border over its edge.
 */
#include "box_label.h"

#include "device_pixels.h"

void BoxLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    QPainter p(this);
    drawThinBorder(p, this, Qt::black);
}
