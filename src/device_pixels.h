#pragma once
// Thin lines in whole device pixels. At a pixel ratio like 1.25 or 1.5 a line
// one pixel of the layout wide straddles device pixels: it comes out one
// device pixel wide on some sides and two on others, and a widget's fill
// shows in the part of a device pixel the line misses. So a thin line is one
// layout pixel made whole device pixels, and a border lies on the outermost
// device pixels the widget covers.

#include <QPainter>
#include <QWidget>

inline int thinLineWidth(qreal ratio) { return qMax(1, int(ratio)); }

// The device pixels a widget covers, its top-left one at 0,0: the toolkit
// rounds the widget's size to whole device pixels.
inline QRect deviceRect(const QWidget *w)
{
    return QRect(QPoint(0, 0), (QSizeF(w->size()) * w->devicePixelRatioF()).toSize());
}

// What a thin border around the whole widget leaves inside it, in device pixels.
inline QRect insideThinBorder(const QWidget *w)
{
    const int width = thinLineWidth(w->devicePixelRatioF());
    return deviceRect(w).adjusted(width, width, -width, -width);
}

// From here on the painter takes the widget's device pixels.
inline void paintInDevicePixels(QPainter &p, const QWidget *w)
{
    const qreal ratio = w->devicePixelRatioF();
    p.scale(1 / ratio, 1 / ratio);
}

// Fills the band of the given width along the inside edge of r.
inline void fillRing(QPainter &p, const QRect &r, int width, const QColor &colour)
{
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top(), width, r.height()), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), colour);
}

// A thin border around the whole widget, leaving insideThinBorder() as it is.
inline void drawThinBorder(QPainter &p, const QWidget *w, const QColor &colour)
{
    p.save();
    paintInDevicePixels(p, w);
    fillRing(p, deviceRect(w), thinLineWidth(w->devicePixelRatioF()), colour);
    p.restore();
}
