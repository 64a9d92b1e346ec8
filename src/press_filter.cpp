#include "press_filter.h"

#include "x11_desktop.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QStyleHints>
#include <QWindow>

namespace {

// The keys that press the focused button.
bool pressesAButton(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

quint32 physicalKey(const QKeyEvent *event)
{
    return event->nativeScanCode() ? event->nativeScanCode() : quint32(event->key());
}

} // namespace

PressFilter::PressFilter()
{
    x11::askForDetectableAutoRepeat();
    qGuiApp->installEventFilter(this);
    qGuiApp->installNativeEventFilter(this);
}

bool PressFilter::eventFilter(QObject *watched, QEvent *event)
{
    // Judged once, where the window takes it, before any widget has it.
    if (!watched->isWindowType())
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return dropKey(static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return dropMouse(static_cast<QMouseEvent *>(event));
    // A key released while the window did not have the keyboard never
    // reaches it. X tells which keys are down as the keyboard comes back, even
    // from a grab too short for the toolkit to take the focus away (see
    // nativeEventFilter); elsewhere a window that loses the focus forgets them.
    case QEvent::FocusOut:
        keysDown_.clear();
        break;
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceCreated)
            x11::reportKeysDownOnFocus(static_cast<QWindow *>(watched));
        break;
    default:
        break;
    }
    return false;
}

// Drops every press of a held key after the first, so that a handler that
// hands the focus to another button never hands it the held key too. With
// detectable auto-repeat, X sends the repeats as presses of a key that is
// still down, and the toolkit does not flag them; the repeats it does flag
// (Wayland's) the buttons ignore themselves.
bool PressFilter::dropKey(const QKeyEvent *event)
{
    if (!pressesAButton(event->key()))
        return false;
    const quint32 key = physicalKey(event);
    if (event->type() == QEvent::KeyRelease) {
        keysDown_.remove(key);
        return false;
    }
    const bool repeat = keysDown_.contains(key);
    keysDown_.insert(key);
    return repeat;
}

// A press within the desktop's double-click interval and distance of the
// press before it presses nothing: a double or triple click is one click.
// Its later presses would land on whatever the first one put under the
// pointer: the question after the one the pupil answered, or "Ok" over the
// mark just shown. The toolkit's double-click event comes with a press at the
// same time and place, so it is dropped as well.
bool PressFilter::dropMouse(const QMouseEvent *event)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const QPointF moved = event->globalPosition() - lastPressAt_;
    const bool quick = pressedBefore_ && event->timestamp() - lastPressTime_ < quint64(hints->mouseDoubleClickInterval())
                       && qAbs(moved.x()) <= hints->mouseDoubleClickDistance()
                       && qAbs(moved.y()) <= hints->mouseDoubleClickDistance();
    pressedBefore_ = true;
    lastPressTime_ = event->timestamp();
    lastPressAt_ = event->globalPosition();
    return quick;
}

bool PressFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (auto down = x11::keysDownOnFocus(eventType, message))
        keysDown_ = *down;
    return false;
}
