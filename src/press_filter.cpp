#include "press_filter.h"

#include "x11_desktop.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QStyleHints>
#include <QWindow>

#include <utility>

namespace {

// The keys that press the focused button.
bool pressesAButton(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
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
    // reaches it. On X11 the X server says which keys are down each time
    // the window gets the keyboard back (see nativeEventFilter), and only it
    // is trusted: Qt's xcb plugin sends its focus-out about 100 ms after a
    // keyboard grab starts, which can come after the grab has ended and X has
    // told the keys. Elsewhere a window that loses the focus forgets them.
    case QEvent::FocusOut:
        if (!xTellsKeysDown_)
            scanCodesDown_.clear();
        keysWithoutScanCodeDown_.clear();
        break;
    case QEvent::PlatformSurface:
        if (static_cast<QPlatformSurfaceEvent *>(event)->surfaceEventType()
            == QPlatformSurfaceEvent::SurfaceCreated)
            xTellsKeysDown_ = x11::reportKeysDownOnFocus(static_cast<QWindow *>(watched)) || xTellsKeysDown_;
        break;
    default:
        break;
    }
    return false;
}

// A held key presses once. With XKB's detectable auto-repeat the X server
// sends its repeats as presses of a key that is still down, and Qt does not
// flag them, so the filter drops them itself. The repeats that Qt does flag
// (Wayland's, or X's without XKB) the buttons ignore themselves. Either way
// a repeat is no new press: it neither starts nor stretches a burst.
bool PressFilter::dropKey(const QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return false;
    const bool press = event->type() == QEvent::KeyPress;
    const bool wasDown = setKeyDown(event, press);
    if (!press)
        return false;
    const bool pressesButton = pressesAButton(event->key());
    if (wasDown)
        return pressesButton;
    return isQuickRepeat({Press::Key, event->key(), {}, event->timestamp()}) && pressesButton;
}

bool PressFilter::setKeyDown(const QKeyEvent *event, bool down)
{
    auto update = [down](auto &keys, auto key) {
        const bool was = keys.contains(key);
        if (down)
            keys.insert(key);
        else
            keys.remove(key);
        return was;
    };
    const quint32 scanCode = event->nativeScanCode();
    return scanCode ? update(scanCodesDown_, scanCode) : update(keysWithoutScanCodeDown_, event->key());
}

bool PressFilter::dropMouse(const QMouseEvent *event)
{
    // Qt's double-click event comes with a press at the same time and place,
    // so the rule drops it with the press.
    return isQuickRepeat({Press::Mouse, int(event->button()), event->globalPosition(), event->timestamp()});
}

// The rule for quick presses. A press within Qt's double-click interval of
// the press before it presses nothing when it is
//  - the same mouse button, within Qt's double-click distance;
//  - the same key, where the key is Return, keypad Enter or Space;
//  - a click after one of those keys, or one of those keys after a click.
// Otherwise it is a press of its own: another mouse button, another key, a
// click at another place, or anything slower. Each press is measured from
// the one before it, dropped or not, so a burst of any length is one press.
// A later press would land on whatever the first one put in its place: the
// question after the one answered, or "Ok" over the mark just shown.
bool PressFilter::isQuickRepeat(const Press &press)
{
    const QStyleHints *hints = QGuiApplication::styleHints();
    const Press before = std::exchange(last_, press);
    // Timestamps from two clocks (in tests) or from X's wrapping 32-bit
    // clock may run backwards: then the two are not a burst.
    if (before.device == Press::Nothing || press.time < before.time
        || press.time - before.time >= quint64(hints->mouseDoubleClickInterval()))
        return false;
    if (before.device != press.device)
        return pressesAButton(before.device == Press::Key ? before.which : press.which);
    if (before.which != press.which)
        return false;
    if (press.device == Press::Key)
        return pressesAButton(press.which);
    const QPointF moved = press.at - before.at;
    const int distance = hints->mouseDoubleClickDistance();
    return qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance;
}

bool PressFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (auto down = x11::keysDownOnFocus(eventType, message))
        scanCodesDown_ = *down;
    return false;
}
