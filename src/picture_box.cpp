#include "picture_box.h"

#include <QImageReader>
#include <QPainter>

QPixmap decodePicture(const QString &resource, QSize area, qreal devicePixelRatio)
{
    QImageReader reader(resource);
    reader.setScaledSize(area * devicePixelRatio);
    QPixmap picture = QPixmap::fromImage(reader.read());
    picture.setDevicePixelRatio(devicePixelRatio);
    return picture;
}

PictureBox::PictureBox(const QString &resource, QWidget *parent) : QWidget(parent), resource_(resource)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::decode()
{
    if (!isDecoded())
        picture_ = decodePicture(resource_, pictureArea(), devicePixelRatioF());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    decode();
    QPainter p(this);
    p.drawPixmap(QRect(QPoint(1, 1), pictureArea()), picture_);
    p.setPen(Qt::black);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}
