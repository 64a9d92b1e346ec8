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

QSize PictureBox::pictureSize() const
{
    return insideThinBorder(devicePixelsInWindow(this), devicePixelRatioF()).size();
}

void PictureBox::decode()
{
    if (!isDecoded())
        picture_ = decodePicture(resource_, pictureSize(), devicePixelRatioF());
}

void PictureBox::paintEvent(QPaintEvent *)
{
    decode(); // a no-op unless the pixel ratio changed and the window has not caught up yet
    QPainter p(this);
    const DevicePixelPainting device(p, this);
    // The picture and the border between them cover every device pixel of the
    // box. In the window the picture is exactly the size of the inside; in an
    // image of the box alone the inside may be a device pixel larger or smaller.
    p.drawPixmap(insideThinBorder(device.covered(), device.ratio()), picture_, picture_.rect());
    fillRing(p, device.covered(), device.lineWidth(), Qt::black);
}
