#pragma once
// Thin lines in whole device pixels. At a pixel ratio like 1.1 or 4/3 a line
// one pixel of the layout wide straddles device pixels: it comes out one
// device pixel wide on some sides and two on others, and a widget's fill
// shows in the part of a device pixel the line misses. So a thin line is one
// layout pixel made whole device pixels.
//
// A widget, too, mostly starts inside a device pixel: at 1.1,
// one at x 16 starts at 17.6. Qt gives it the device pixels from its
// left edge, rounded, to its right edge, rounded, so the same width covers
// 326 device pixels in one place and 327 in another. A border lies on the
// outermost of the device pixels the widget covers where it is painted.

#include <QPainter>
#include <QTransform>
#include <QWidget>

inline int thinLineWidth(qreal ratio) { return qMax(1, int(ratio)); }

// The device pixels that a widget of the given size covers, where toDevice
// takes its own coordinates to device pixels.
inline QRect coveredDevicePixels(const QTransform &toDevice, QSize size)
{
    const QPointF from = toDevice.map(QPointF(0, 0));
    const QPointF to = toDevice.map(QPointF(size.width(), size.height()));
    return QRect(QPoint(qRound(from.x()), qRound(from.y())), QPoint(qRound(to.x()) - 1, qRound(to.y()) - 1));
}

// The device pixels a widget covers in its window.
inline QRect devicePixelsInWindow(const QWidget *w)
{
    const qreal ratio = w->devicePixelRatioF();
    const QPoint place = w->mapTo(w->window(), QPoint(0, 0));
    const QTransform toDevice = QTransform::fromScale(ratio, ratio).translate(place.x(), place.y());
    return coveredDevicePixels(toDevice, w->size());
}

// What a thin border along the inside edge of `covered` leaves inside it.
inline QRect insideThinBorder(const QRect &covered, qreal ratio)
{
    const int width = thinLineWidth(ratio);
    return covered.adjusted(width, width, -width, -width);
}

// The top band of the given width along the inside edge of r, and the left
// band below it.
struct TopLeftSides {
    QRect top, left;
};
inline TopLeftSides topLeftSides(const QRect &r, int width)
{
    return {QRect(r.left(), r.top(), r.width(), width), QRect(r.left(), r.top() + width, width, r.height() - width)};
}

// The four bands of the given width along the inside edge of r, no device
// pixel in two of them: the top, the left below it, the bottom right of
// that, and the right between the top and the bottom.
struct RingSides {
    QRect top, left, bottom, right;
};
inline RingSides ringSides(const QRect &r, int width)
{
    const TopLeftSides topLeft = topLeftSides(r, width);
    return {topLeft.top, topLeft.left, QRect(r.left() + width, r.bottom() - width + 1, r.width() - width, width),
            QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width)};
}

inline void fillRing(QPainter &p, const QRect &r, int width, const QColor &colour)
{
    const RingSides sides = ringSides(r, width);
    for (const QRect &side : {sides.top, sides.left, sides.bottom, sides.right})
        p.fillRect(side, colour);
}

// While it lives, the painter takes the device pixels of whatever the widget
// is painted on: its window, or an image of the widget alone, where it
// starts at 0,0.
class DevicePixelPainting
{
public:
    DevicePixelPainting(QPainter &p, const QWidget *w) : painter_(p), toDevice_(p.deviceTransform())
    {
        painter_.save();
        painter_.setWorldTransform(toDevice_.inverted(), true);
        covered_ = coveredDevicePixels(toDevice_, w->size());
    }
    ~DevicePixelPainting() { painter_.restore(); }
    DevicePixelPainting(const DevicePixelPainting &) = delete;
    DevicePixelPainting &operator=(const DevicePixelPainting &) = delete;

    const QRect &covered() const { return covered_; }
    qreal ratio() const { return toDevice_.m11(); }
    int lineWidth() const { return thinLineWidth(ratio()); }
    // The device column or row in which a point of the widget falls.
    int column(qreal x) const { return qRound(toDevice_.map(QPointF(x, 0)).x()); }
    int row(qreal y) const { return qRound(toDevice_.map(QPointF(0, y)).y()); }

private:
    QPainter &painter_;
    QTransform toDevice_;
    QRect covered_;
};

// A thin border along the inside edge of the whole widget.
inline void drawThinBorder(QPainter &p, const QWidget *w, const QColor &colour)
{
    const DevicePixelPainting device(p, w);
    fillRing(p, device.covered(), device.lineWidth(), colour);
}
