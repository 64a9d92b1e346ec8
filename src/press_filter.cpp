#include "press_filter.h"

#include "x11_desktop.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>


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

PressFilter::PressFilter(QObject *parent) : QObject(parent)
{
    x11::askForDetectableAutoRepeat();
    // A key released while another program had the keyboard never reaches us.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            keysDown_.clear();
    });
}

bool PressFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        // Judged once, where the window takes it, before any widget has it.
        if (watched->isWindowType())
            return dropKey(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (watched->isWidgetType())
            return dropMouse(static_cast<QWidget *>(watched), static_cast<QMouseEvent *>(event));
        break;
    default:
        break;
    }
    return false;
}

// Drops every press of a held key after the first, so that a handler that
// hands the focus to another button never hands it the held key too.
bool PressFilter::dropKey(const QKeyEvent *event)
{
    if (!pressesAButton(event->key()))
        return false;
    if (event->isAutoRepeat())
        return true;
    const quint32 key = physicalKey(event);
    if (event->type() == QEvent::KeyRelease) {
        keysDown_.remove(key);
        lastReleasedKey_ = key;
        lastReleaseTime_ = event->timestamp();
        return false;
    }
    // Where detectable auto-repeat is missing, a repeat's press carries the
    // time of the release just before it; no hand presses that fast.
    const bool repeat = keysDown_.contains(key) || (key == lastReleasedKey_ && event->timestamp() == lastReleaseTime_);
    keysDown_.insert(key);
    return repeat;
}

// The second press of a double click is the toolkit's double-click event,
// sent to whatever lies under the pointer by then. A button that appeared
// there after the first press ("Ok" under "оценка") must not take it: only
// the button that took the first press does, as two clicks.
bool PressFilter::dropMouse(QWidget *receiver, const QMouseEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        // A press not taken is offered to the parents too; the first is the receiver.
        if (event->timestamp() != lastPressTime_ || !lastPressReceiver_) {
            lastPressReceiver_ = receiver;
            lastPressTime_ = event->timestamp();
        }
        return false;
    }
    return qobject_cast<QAbstractButton *>(receiver) && receiver != lastPressReceiver_;
}
