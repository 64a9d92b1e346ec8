#pragma once

#include <QAbstractNativeEventFilter>
#include <QHash>
#include <QObject>
#include <QPointF>
#include <QRectF>
#include <QSet>

class QKeyEvent;
class QMouseEvent;
class QWindow;

// One press is one click, however the pupil makes it: a key held down, a
// double or triple click, a key or mouse button that bounces, or a click and
// a key at once. It installs itself on the application for as long as it
// lives. The rule is in the .cpp, at PressFilter::continuesBurst().
class PressFilter : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    PressFilter();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

private:
    // A mouse button or a key going down: what it was, where and when, and
    // when it came up again.
    struct Press {
        enum Device { Nothing, Mouse, Key } device = Nothing;
        int which = 0;   // the Qt::MouseButton, or the Qt::Key
        QPointF at;      // on the screen, for the mouse
        // On the screen, the command or option button under a left click
        // that it pressed, or would have pressed had it not been part of a
        // burst, as it stood then; empty for none.
        QRectF button;
        quint64 time = 0;       // 0 where the event carries no time
        quint64 releasedAt = 0; // 0 until it comes up, or if its release was lost
    };

    static bool continuesBurst(const Press &before, const Press &press);
    bool dropIfPartOfBurst(const Press &press);
    void noteRelease(Press::Device device, int which, quint64 time);

    bool dropKey(const QKeyEvent *event);
    bool dropMouse(QWindow *window, const QMouseEvent *event);
    // Marks the key down or up; says whether it was down before.
    bool setKeyDown(const QKeyEvent *event, bool down);
    void keysDownAre(const QSet<quint32> &down);

    // The keys that are down: by X keycode (on Wayland, the native scan
    // code), with the Qt key where its press was seen, and by Qt key for the
    // events that carry no scan code. The two kinds of number overlap, so
    // they are kept apart.
    QHash<quint32, int> scanCodesDown_;
    QSet<int> keysWithoutScanCodeDown_;
    // Set where X tells the keys that are down each time the window gets
    // the keyboard back; then a focus-out does not clear them.
    bool xTellsKeysDown_ = false;
    Press last_;
};
