#pragma once

#include <QPixmap>
#include <QWidget>

// Decodes a built-in JPEG straight to the device size of the area that
// shows it: the decoder scales while it decodes, so a picture costs a
// fraction of a full-size decode and is held at the size it is drawn.
QPixmap decodePicture(const QString &resource, QSize area, qreal devicePixelRatio);

// An image box: its picture stretched to the whole box inside a thin border.
// The picture is decoded once: by the window right after its first frame, or
// by the first paint that needs it should that come sooner.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const QString &resource, QWidget *parent);
    const QString &resource() const { return resource_; }
    QSize pictureArea() const { return size() - QSize(2, 2); } // inside the border
    void decode();
    bool isDecoded() const { return !picture_.isNull(); }
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString resource_;
    QPixmap picture_;
};
