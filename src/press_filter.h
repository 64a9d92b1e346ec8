#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointF>
#include <QSet>

class QKeyEvent;
class QMouseEvent;

// One press of a key, or one burst of quick clicks, is one click, whatever
// the window system makes of it. It installs itself on the application for
// as long as it lives; see the .cpp for the ways a press turned into several
// clicks.
class PressFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    PressFilter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    bool dropKey(const QKeyEvent *event);
    bool dropMouse(const QMouseEvent *event);

    QSet<quint32> keysDown_;
    bool pressedBefore_ = false;
    quint64 lastPressTime_ = 0;
    QPointF lastPressAt_;
};
