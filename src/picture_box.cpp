#include "picture_box.h"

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

// The border is one pixel of the layout, made whole device pixels, so that
// at a ratio like 1.25 or 1.5 no device pixel lies half in it.
QRect PictureBox::pictureRect() const
{
    const qreal ratio = devicePixelRatioF();
    const int border = qMax(1, int(ratio));
    const QSize device(int(width() * ratio), int(height() * ratio));
    return QRect(border, border, device.width() - 2 * border, device.height() - 2 * border);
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
    // The border first, over every device pixel of the box; the picture then
    // covers exactly the device pixels inside it.
    p.fillRect(rect(), Qt::black);
    p.drawPixmap(QPointF(pictureRect().topLeft()) / devicePixelRatioF(), picture_);
}
