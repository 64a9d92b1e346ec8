#include "x11_desktop.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>

#include <cstdlib>
#include <cstring>

// Xlib's macros clash with Qt's names: it comes after them.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

namespace {

// Qt's xcb platform plugin; none on any other, even one that opens an X
// display of its own, as the offscreen one does for OpenGL.
QNativeInterface::QX11Application *x11App()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
}

// The type of an X event, without the bit that marks one sent by a client.
uint8_t xcbEventType(const xcb_generic_event_t *event)
{
    return event->response_type & 0x7f;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, false, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// A property of 32-bit items of the given type; empty where there is none,
// or no such window any more. An error here comes back with the reply
// instead of reaching Qt's event queue.
QList<quint32> items32(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, xcb_atom_t type)
{
    xcb_generic_error_t *error = nullptr;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, false, window, property, type, 0, 1024), &error);
    QList<quint32> items;
    if (reply && reply->type == type && reply->format == 32) {
        const auto *values = static_cast<const quint32 *>(xcb_get_property_value(reply));
        items = QList<quint32>(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    std::free(error);
    return items;
}

// The EWMH test, _NET_SUPPORTING_WM_CHECK: the root names a child window
// that names itself. A window manager that died leaves the root's
// properties behind, but its window went with it.
bool windowManagerRunsOn(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    const QList<quint32> named = items32(c, root, check, XCB_ATOM_WINDOW);
    return named.size() == 1 && items32(c, named[0], check, XCB_ATOM_WINDOW) == named;
}

xcb_window_t rootOf(xcb_connection_t *c, xcb_window_t window)
{
    xcb_query_tree_reply_t *tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t root = tree ? tree->root : xcb_window_t(XCB_WINDOW_NONE);
    std::free(tree);
    return root;
}

// _NET_FRAME_EXTENTS as the window manager set it on the window, in device
// pixels; none where it has not.
std::optional<QMargins> toldFrame(xcb_connection_t *c, xcb_window_t window, xcb_atom_t frameExtents)
{
    const QList<quint32> lrtb = items32(c, window, frameExtents, XCB_ATOM_CARDINAL);
    if (lrtb.size() != 4)
        return {};
    return QMargins(int(lrtb[0]), int(lrtb[2]), int(lrtb[1]), int(lrtb[3]));
}

// The window's own events, straight from the X server, each handed to
// `handle` with the window's current native id. The keys' events take
// another way: the press filter owns the keys' state, so it feeds them to
// keysDownOnFocus() from its own native event filter.
class WindowWatcher : public QObject, public QAbstractNativeEventFilter
{
public:
    using Handler = std::function<void(const xcb_generic_event_t *event, xcb_window_t window)>;

    WindowWatcher(QWindow *window, Handler handle) : QObject(window), window_(window), handle_(std::move(handle))
    {
        qGuiApp->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        // Qt may destroy the native window and create another: only the
        // current one counts. No handle, no native window (and winId() would
        // create one).
        if (type == "xcb_generic_event_t" && window_->handle())
            handle_(static_cast<const xcb_generic_event_t *>(message), xcb_window_t(window_->winId()));
        return false;
    }

private:
    QWindow *const window_; // its parent
    const Handler handle_;
};

} // namespace

namespace x11 {

// A held key, as X repeats it by default, is a release and a press at the
// same instant; Qt tells them from a real release only when it sees
// the press already queued, which is a race. With XKB's detectable
// auto-repeat the X server sends presses alone until the real release.
void askForDetectableAutoRepeat()
{
    QNativeInterface::QX11Application *app = x11App();
    if (Display *display = app ? app->display() : nullptr) {
        Bool supported = False;
        XkbSetDetectableAutoRepeat(display, True, &supported);
    }
}

// After every focus-in, a keymap notification: the state of every key at
// that very moment. A key released while another program had the keyboard
// (a grab by a hot key, a screenshot tool, a layout switcher) shows up there.
bool reportKeysDownOnFocus(QWindow *window)
{
    QNativeInterface::QX11Application *app = x11App();
    xcb_connection_t *c = app ? app->connection() : nullptr;
    if (!c)
        return false;
    const auto id = xcb_window_t(window->winId());
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    if (!attributes)
        return false;
    const uint32_t mask = attributes->your_event_mask | XCB_EVENT_MASK_KEYMAP_STATE;
    std::free(attributes);
    xcb_change_window_attributes(c, id, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
    return true;
}

std::optional<QSet<quint32>> keysDownOnFocus(const QByteArray &eventType, const void *message)
{
    if (eventType != "xcb_generic_event_t")
        return {};
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if (xcbEventType(event) != XCB_KEYMAP_NOTIFY)
        return {};
    // A bit per key code; the event leaves out the first byte, codes 0 to 7,
    // which no key has.
    const auto *keymap = static_cast<const xcb_keymap_notify_event_t *>(message);
    QSet<quint32> down;
    for (quint32 code = 8; code < 256; ++code)
        if (keymap->keys[code / 8 - 1] & (1u << (code % 8)))
            down.insert(code);
    return down;
}

// Only the wm_check test asks this, to test the EWMH check that
// frameExtents() relies on; with no window of its own, it asks the root of
// the default screen, where the program's window opens.
bool windowManagerRuns()
{
    QNativeInterface::QX11Application *app = x11App();
    Display *display = app ? app->display() : nullptr;
    return display && windowManagerRunsOn(app->connection(), xcb_window_t(DefaultRootWindow(display)));
}

// The window manager draws the frame only once the window is mapped, but an
// EWMH one tells its size on request (_NET_REQUEST_FRAME_EXTENTS), before.
QMargins frameExtents(QWindow *window)
{
    QNativeInterface::QX11Application *app = x11App();
    xcb_connection_t *c = app ? app->connection() : nullptr;
    if (!c)
        return {};
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(c, id);
    const xcb_atom_t request = atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    if (!windowManagerRunsOn(c, root)
        || !items32(c, root, atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM).contains(request))
        return {};

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(c, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    // The answer is a property on the window; a busy window manager may take
    // a moment, and one that never answers costs half a second once.
    const xcb_atom_t extents = atom(c, "_NET_FRAME_EXTENTS");
    const QDeadlineTimer deadline(500);
    std::optional<QMargins> frame = toldFrame(c, id, extents);
    while (!frame && !deadline.hasExpired()) {
        QThread::msleep(5);
        frame = toldFrame(c, id, extents);
    }
    return frame.value_or(QMargins());
}

// Qt does not take its window's destruction for a close: without this the
// program would run on with no window.
void quitWhenDestroyed(QWindow *window)
{
    if (!x11App())
        return;
    new WindowWatcher(window, [](const xcb_generic_event_t *event, xcb_window_t id) {
        if (xcbEventType(event) == XCB_DESTROY_NOTIFY
            && reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window == id)
            QCoreApplication::exit(0);
    });
}

// Qt selects the window's PropertyNotify events itself.
void onFrameExtents(QWindow *window, std::function<void(QMargins)> frameTold)
{
    QNativeInterface::QX11Application *app = x11App();
    if (!app)
        return;
    xcb_connection_t *c = app->connection();
    const xcb_atom_t frameExtents = atom(c, "_NET_FRAME_EXTENTS");
    new WindowWatcher(window, [c, frameExtents, frameTold = std::move(frameTold)](const xcb_generic_event_t *event,
                                                                                    xcb_window_t id) {
        if (xcbEventType(event) != XCB_PROPERTY_NOTIFY)
            return;
        const auto *changed = reinterpret_cast<const xcb_property_notify_event_t *>(event);
        if (changed->window == id && changed->atom == frameExtents && changed->state == XCB_PROPERTY_NEW_VALUE)
            if (const std::optional<QMargins> frame = toldFrame(c, id, frameExtents))
                frameTold(*frame);
    });
}

} // namespace x11
