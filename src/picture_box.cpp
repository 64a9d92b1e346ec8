#include "picture_box.h"

#include "device_pixels.h"

#include <QImageReader>
#include <QPainter>

QPixmap decodePicture(const QString &resource, QSize devicePixels, qreal devicePixelRatio)
{
    QImageReader reader(resource);
    reader.setScaledSize(devicePixels);
    QPixmap picture = QPixmap::fromImage(reader.read());
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

PictureBox::PictureBox(const QString &resource, QWidget *parent) : QWidget(parent), resource_(resource)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QRect PictureBox::pictureRect() const
{
    return insideThinBorder(this);
}

void PictureBox::decode()
{
    if (!isDecoded())
        picture_ = decodePicture(resource_, pictureRect().size(), devicePixelRatioF());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    decode(); // a no-op unless the pixel ratio changed and the window has not caught up yet
    QPainter p(this);
    // The picture and the border between them cover every device pixel of the box.
    p.drawPixmap(QPointF(pictureRect().topLeft()) / devicePixelRatioF(), picture_);
    drawThinBorder(p, this, Qt::black);
}
