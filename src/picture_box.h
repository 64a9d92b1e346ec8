#pragma once

#include <QPixmap>
#include <QWidget>

// Decodes a built-in JPEG straight to the given size in device pixels: the
// decoder scales while it decodes, so a picture costs a fraction of a
// full-size decode and is held at the size it is drawn.
QPixmap decodePicture(const QString &resource, QSize devicePixels, qreal devicePixelRatio);

// An image box: its picture stretched to the whole box inside a thin border.
// The picture is held decoded at the box's device size: decoded by the window
// before it is first shown or right after, and again only when the box moves
// to a screen of another pixel ratio.
class PictureBox : public QWidget
{
    Q_OBJECT

public:
    PictureBox(const QString &resource, QWidget *parent);
    const QString &resource() const { return resource_; }
    // The picture's size in device pixels: what lies inside the border where
    // the box lies in its window.
    QSize pictureSize() const;
    // Decodes the picture unless it is held at the size it is drawn at now.
    void decode();
    bool isDecoded() const { return !picture_.isNull() && picture_.size() == pictureSize(); }
    const QPixmap &picture() const { return picture_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString resource_;
    QPixmap picture_;
};
