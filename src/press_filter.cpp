#include "press_filter.h"

#include "x11_desktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlatformSurfaceEvent>
#include <QStyleHints>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace {

// The keys that press the focused button.
bool pressesAButton(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

// The key that Qt's buttons take as held down until it comes up (Return and
// Enter click at once).
bool holdsAButtonDown(int key)
{
    return key == Qt::Key_Space;
}

// Whether a press at `time` comes within the double-click interval of
// `from`. Timestamps from two clocks (in tests) or from X's wrapping 32-bit
// clock may run backwards: then it does not.
bool within(quint64 from, quint64 time)
{
    return time >= from && time - from < quint64(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

// The command or option button that a left click at this point of the
// window presses, on the screen, as it stands now; empty where it presses
// none (another mouse button, a frame, a label, a picture, a disabled
// button).
QRectF buttonPressedBy(QWindow *window, const QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return {};
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->windowHandle() != window)
            continue;
        const auto *button = qobject_cast<QAbstractButton *>(top->childAt(event->position().toPoint()));
        if (button && button->isEnabled())
            return QRectF(button->mapToGlobal(QPointF(0, 0)), QSizeF(button->size()));
    }
    return {};
}

} // namespace

PressFilter::PressFilter()
{
    x11::askForDetectableAutoRepeat();
    qGuiApp->installEventFilter(this);
    qGuiApp->installNativeEventFilter(this);
}

// The rule for quick presses: whether `press` is part of `before`, the press
// just before it, dropped or not, and so presses nothing. Each press of a
// burst is measured from the one before it, so a burst of any length is one
// press. A later press would land on whatever the first one put in its
// place: the question after the one answered, or "Ok" over the mark just
// shown.
//  - The same key, where the key presses buttons (Return, keypad Enter,
//    Space), within the double-click interval of the later of the press
//    before and its release: a double tap, or a key that bounces as it goes
//    down or as it comes up after a long press. A key whose release was lost
//    (to another program's keyboard grab) is timed from its press.
//  - The same mouse button, timed the same way, where it lands within the
//    double-click distance of the click before or anywhere on the button
//    that the click before pressed, as it stood then: a double click whose
//    second click drifts stays one click. For a click that was itself part
//    of a burst, that is the button it would have pressed, as "Ok" lies
//    where "оценка" was.
//  - A click and a key, either way round, within the interval of the press
//    before, where the key presses buttons and the click pressed a button
//    with the left mouse button. A click that pressed nothing (one that
//    gives the window the keyboard) leaves the key its own press.
// Anything else is a press of its own: another key, another mouse button,
// a click on another button, anything slower, and a press with no time
// (sent by another program), which nothing is timed against either.
bool PressFilter::continuesBurst(const Press &before, const Press &press)
{
    if (before.device == Press::Nothing || before.time == 0 || press.time == 0)
        return false;
    if (before.device != press.device) {
        const Press &click = press.device == Press::Mouse ? press : before;
        const Press &key = press.device == Press::Key ? press : before;
        return within(before.time, press.time) && !click.button.isEmpty() && pressesAButton(key.which);
    }
    if (before.which != press.which || !within(std::max(before.time, before.releasedAt), press.time))
        return false;
    if (press.device == Press::Key)
        return pressesAButton(press.which);
    const QPointF moved = press.at - before.at;
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    return (qAbs(moved.x()) <= distance && qAbs(moved.y()) <= distance) || before.button.contains(press.at);
}

// Judges the press by the rule and keeps it as the press before the next.
bool PressFilter::dropIfPartOfBurst(const Press &press)
{
    const bool drop = continuesBurst(last_, press);
    last_ = press;
    return drop;
}

void PressFilter::noteRelease(Press::Device device, int which, quint64 time)
{
    if (last_.device == device && last_.which == which)
        last_.releasedAt = time;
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
        return dropMouse(static_cast<QWindow *>(watched), static_cast<QMouseEvent *>(event));
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        noteRelease(Press::Mouse, int(mouse->button()), mouse->timestamp());
        break;
    }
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
    if (!press) {
        noteRelease(Press::Key, event->key(), event->timestamp());
        return false;
    }
    if (wasDown)
        return pressesAButton(event->key());
    return dropIfPartOfBurst({Press::Key, event->key(), {}, {}, event->timestamp()});
}

bool PressFilter::setKeyDown(const QKeyEvent *event, bool down)
{
    const quint32 scanCode = event->nativeScanCode();
    if (!scanCode) {
        const bool was = keysWithoutScanCodeDown_.contains(event->key());
        if (down)
            keysWithoutScanCodeDown_.insert(event->key());
        else
            keysWithoutScanCodeDown_.remove(event->key());
        return was;
    }
    const bool was = scanCodesDown_.contains(scanCode);
    if (down)
        scanCodesDown_.insert(scanCode, event->key());
    else
        scanCodesDown_.remove(scanCode);
    return was;
}

bool PressFilter::dropMouse(QWindow *window, const QMouseEvent *event)
{
    // Qt's double-click event comes with a press at the same time and place,
    // so the rule drops it with the press.
    return dropIfPartOfBurst(
        {Press::Mouse, int(event->button()), event->globalPosition(), buttonPressedBy(window, event), event->timestamp()});
}

// What X says as the window gets the keyboard back. Space held on a button
// draws it sunken until Space comes up; where its release went to another
// program, during a keyboard grab too short for Qt to take the focus away,
// the button is put up again here, without a click.
void PressFilter::keysDownAre(const QSet<quint32> &down)
{
    bool heldKeyCameUp = false;
    for (auto key = scanCodesDown_.cbegin(); key != scanCodesDown_.cend(); ++key)
        heldKeyCameUp = heldKeyCameUp || (!down.contains(key.key()) && holdsAButtonDown(key.value()));
    QHash<quint32, int> stillDown;
    for (quint32 code : down)
        stillDown.insert(code, scanCodesDown_.value(code));
    scanCodesDown_ = stillDown;
    if (auto *button = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        heldKeyCameUp && button && button->isDown())
        button->setDown(false);
}

bool PressFilter::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (auto down = x11::keysDownOnFocus(eventType, message))
        keysDownAre(*down);
    return false;
}
