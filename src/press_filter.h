#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QPointF>
#include <QSet>

class QKeyEvent;
class QMouseEvent;

// One press is one click, however the pupil makes it: a key held down, a
// double or triple click, a key that bounces, or a click and a key at once.
// It installs itself on the application for as long as it lives. The rule
// is in the .cpp, above PressFilter::isQuickRepeat().
class PressFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    PressFilter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // A mouse button or a key going down: what it was, where and when.
    struct Press {
        enum Device { Nothing, Mouse, Key } device = Nothing;
        int which = 0;   // the Qt::MouseButton, or the Qt::Key
        QPointF at;      // on the screen, for the mouse
        quint64 time = 0;
    };

    bool dropKey(const QKeyEvent *event);
    bool dropMouse(const QMouseEvent *event);
    // Marks the key down or up; says whether it was down before.
    bool setKeyDown(const QKeyEvent *event, bool down);
    bool isQuickRepeat(const Press &press);

    // The keys that are down: by X keycode (on Wayland, the native scan
    // code), and by Qt key for the events that carry no scan code. The two
    // kinds of number overlap, so they are kept apart.
    QSet<quint32> scanCodesDown_;
    QSet<int> keysWithoutScanCodeDown_;
    // Set where X tells the keys that are down each time the window gets
    // the keyboard back; then a focus-out does not clear them.
    bool xTellsKeysDown_ = false;
    Press last_;
};
