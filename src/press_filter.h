#pragma once

#include <QObject>
#include <QPointer>
#include <QSet>

class QKeyEvent;
class QMouseEvent;
class QWidget;

// One press of a key or of the mouse button is one click, whatever the
// window system makes of it. Installed once on the application; see the
// .cpp for the two ways a single press turned into several clicks.
class PressFilter : public QObject
{
    Q_OBJECT

public:
    explicit PressFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool dropKey(const QKeyEvent *event);
    bool dropMouse(QWidget *receiver, const QMouseEvent *event);

    QSet<quint32> keysDown_;
    quint32 lastReleasedKey_ = 0;
    quint64 lastReleaseTime_ = 0;
    QPointer<QWidget> lastPressReceiver_;
    quint64 lastPressTime_ = 0;
};
