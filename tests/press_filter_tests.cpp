// The filter that makes one press one click, fed the event sequences that
// X11 and Qt really send: a held key, a key whose release went elsewhere,
// quick clicks, quick taps, and a click and a key at once. The real X
// server's own sequences are played in keys_and_clicks.sh and
// held_through_grab.sh.

#include "press_filter.h"
#include "push_button.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#ifdef HAVE_X11_DESKTOP
#include <xcb/xcb.h>
#endif

#include <memory>

// What happens, one step a string, in time order:
//  "Return P100"      a key (Return, Enter, Space, Tab, O) pressed at 100 ms;
//                     R for its release; '*' after the time where Qt flagged
//                     it as an auto-repeat, '#' where it carries no scan
//                     code; "-" for the time where it carries none (sent
//                     by another program), "=50" for 50 ms after the X
//                     server started
//  "left P0@50,30"    a mouse button (left, right) at a point of the window;
//                     D for Qt's double-click event
//  "keymap Return"    X's keymap notification: these keys down, all others up
//  "away"             the window loses the focus to another one and gets it
//                     back
using Steps = QStringList;

class PressFilterTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aHeldKeyIsOnePress_data();
    void aHeldKeyIsOnePress();
    void aReleaseTakenElsewhereIsNotStuck_data();
    void aReleaseTakenElsewhereIsNotStuck();
    void aButtonHeldByALostReleaseComesUp_data();
    void aButtonHeldByALostReleaseComesUp();
    void quickPressesAreOnePress_data();
    void quickPressesAreOnePress();

private:
    void play(const Steps &steps);
    void send(const QString &step);

    // Two buttons in one place: the first, where it gives way, hides itself
    // and hands the focus to the second, as "оценка" does to "Ok"; where it
    // stays, it keeps the focus, as "ввод" does. A third lies beside them,
    // next in the tab order.
    std::unique_ptr<QWidget> window;
    PushButton *first = nullptr;
    PushButton *second = nullptr;
    PushButton *beside = nullptr;
    int firstClicks = 0;
    int secondClicks = 0;
    int besideClicks = 0;
    bool firstGivesWay = true;
    std::unique_ptr<PressFilter> filter;
};

namespace {

struct KeyName {
    const char *name;
    Qt::Key key;
    quint32 xKeycode; // on a PC keyboard under X11
    const char *text;
};
const KeyName kKeys[] = {{"Return", Qt::Key_Return, 36, "\r"},
                         {"Enter", Qt::Key_Enter, 104, "\r"},
                         {"Space", Qt::Key_Space, 65, " "},
                         {"Tab", Qt::Key_Tab, 23, "\t"},
                         {"O", Qt::Key_O, 32, "o"}};

const KeyName *keyNamed(const QString &name)
{
    for (const KeyName &k : kKeys)
        if (name == QLatin1String(k.name))
            return &k;
    return nullptr;
}

} // namespace

void PressFilterTests::init()
{
    window = std::make_unique<QWidget>();
    window->resize(300, 100);
    first = new PushButton(QStringLiteral("first"), window.get());
    second = new PushButton(QStringLiteral("second"), window.get());
    beside = new PushButton(QStringLiteral("beside"), window.get());
    for (PushButton *b : {first, second})
        b->setGeometry(10, 10, 100, 40);
    beside->setGeometry(150, 10, 100, 40);
    second->hide();
    firstClicks = secondClicks = besideClicks = 0;
    firstGivesWay = true;
    connect(first, &QPushButton::clicked, this, [this] {
        ++firstClicks;
        if (!firstGivesWay)
            return;
        first->hide();
        second->show();
        second->setFocus();
    });
    connect(second, &QPushButton::clicked, this, [this] { ++secondClicks; });
    connect(beside, &QPushButton::clicked, this, [this] { ++besideClicks; });
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    first->setFocus();
    filter = std::make_unique<PressFilter>();
}

void PressFilterTests::cleanup()
{
    filter.reset();
    window.reset();
}

// X's keymap notifications are read only where the X11 code is built; the
// test fails if it skips there.
#ifdef HAVE_X11_DESKTOP
#define skipWithoutX11(steps)
#else
#define skipWithoutX11(steps)                                                                                        \
    if (!Steps(steps).filter(QRegularExpression("^keymap")).isEmpty())                                               \
        QSKIP("built without the X11 code");
#endif

void PressFilterTests::play(const Steps &steps)
{
    for (const QString &step : steps) {
        send(step);
        if (QTest::currentTestFailed())
            return;
    }
}

// Delivered where Qt's platform plugin delivers it: to the window, which
// hands a key to the focused button and a click to the button under it.
void PressFilterTests::send(const QString &step)
{
    const QString what = step.section(' ', 0, 0), how = step.section(' ', 1);
    if (what == "away") {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        return;
    }
    if (what == "keymap") {
#ifdef HAVE_X11_DESKTOP
        // A bit per X keycode, from keycode 8.
        xcb_keymap_notify_event_t keymap{};
        keymap.response_type = XCB_KEYMAP_NOTIFY;
        for (const QString &name : how.split(' ', Qt::SkipEmptyParts)) {
            const quint32 code = keyNamed(name)->xKeycode;
            keymap.keys[code / 8 - 1] |= 1 << (code % 8);
        }
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &keymap, &result);
#else
        QFAIL("built without the X11 code: no keymap to send");
#endif
        return;
    }
    const QChar action = how.at(0);
    const bool repeat = how.endsWith('*'), noScanCode = how.endsWith('#');
    const QStringList timeAndPlace = how.mid(1).remove('*').remove('#').split('@');
    // The steps' times count from a moment long after the X server's start,
    // unless they start with '='.
    const QString when = timeAndPlace.at(0);
    const quint64 time = when == "-" ? 0 : when.startsWith('=') ? when.mid(1).toULongLong() : 100000 + when.toULongLong();
    if (const KeyName *k = keyNamed(what)) {
        const QEvent::Type type = action == 'P' ? QEvent::KeyPress : QEvent::KeyRelease;
        QKeyEvent event(type, k->key, k->key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier,
                        noScanCode ? 0 : k->xKeycode, 0, 0, QString::fromLatin1(k->text), repeat);
        event.setTimestamp(time);
        QCoreApplication::sendEvent(window->windowHandle(), &event);
        return;
    }
    static const QHash<QChar, QEvent::Type> types{
        {'P', QEvent::MouseButtonPress}, {'D', QEvent::MouseButtonDblClick}, {'R', QEvent::MouseButtonRelease}};
    const Qt::MouseButton button = what == "right" ? Qt::RightButton : Qt::LeftButton;
    const QStringList xy = timeAndPlace.at(1).split(',');
    const QPointF at(xy.at(0).toInt(), xy.at(1).toInt());
    const QEvent::Type type = types.value(action);
    QMouseEvent event(type, at, at, window->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
    event.setTimestamp(time);
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void PressFilterTests::aHeldKeyIsOnePress_data()
{
    QTest::addColumn<Steps>("steps");

    // With XKB's detectable auto-repeat, X sends presses alone until the
    // real release; where Qt recognises repeats (X without XKB, Wayland) it
    // flags them.
    for (const char *key : {"Return", "Enter", "Space"}) {
        const QString k = QString::fromLatin1(key) + ' ';
        QTest::addRow("%s, detectable repeat", key)
            << Steps{k + "P100", k + "P600", k + "P640", k + "P680", k + "R2100"};
        QTest::addRow("%s, flagged repeat", key)
            << Steps{k + "P100", k + "R600*", k + "P600*", k + "R640*", k + "P640*", k + "R2100"};
    }
}

// However the repeat comes, the held key clicks the first button once and
// never reaches the second, which took the focus as it was clicked.
void PressFilterTests::aHeldKeyIsOnePress()
{
    QFETCH(Steps, steps);
    play(steps);
    QCOMPARE(firstClicks, 1);
    QCOMPARE(secondClicks, 0);
    QCOMPARE(QApplication::focusWidget(), second);

    // Pressed again 500 ms after the release, the key presses what has the
    // focus now: neither the hold nor its repeats reach this far.
    const QString key = steps.first().section(' ', 0, 0);
    play({key + " P2600", key + " R2650"});
    QCOMPARE(secondClicks, 1);
}

void PressFilterTests::aReleaseTakenElsewhereIsNotStuck_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<int>("secondClicks");
    // X tells which keys are down as the keyboard comes back from a grab.
    QTest::newRow("released during a grab") << "keymap" << 1;
    QTest::newRow("still held after a grab") << "keymap Return" << 0;
    // Elsewhere the keyboard is lost with the window's focus.
    QTest::newRow("released in another window") << "away" << 1;
}

// Return held on the first button; its release goes to another program.
// The next press is a real one and presses the second button, unless X
// says the key is still held, when it is a repeat.
void PressFilterTests::aReleaseTakenElsewhereIsNotStuck()
{
    QFETCH(QString, elsewhere);
    skipWithoutX11({elsewhere});
    play({"Return P100", "Return P600", elsewhere, "Return P2400"});
    QCOMPARE(firstClicks, 1);
    QTEST(secondClicks, "secondClicks");
}

void PressFilterTests::aButtonHeldByALostReleaseComesUp_data()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<bool>("down");
    QTest::newRow("Space released during a grab") << Steps{"Space P0", "keymap"} << false;
    QTest::newRow("Space still held after a grab") << Steps{"Space P0", "keymap Space"} << true;
    QTest::newRow("another key released during a grab") << Steps{"O P0", "Space P100", "keymap Space"} << true;
}

// Space held on the first button draws it sunken until Space comes up; a
// grab too short for Qt to take the focus away took its release. As the
// keyboard comes back, X's word puts the button up again without a click,
// unless Space is still held. Either way the button clicks once in the end:
// at the next tap, or as Space, still held, comes up.
void PressFilterTests::aButtonHeldByALostReleaseComesUp()
{
    QFETCH(Steps, steps);
    skipWithoutX11(steps);
    play(steps);
    QTEST(first->isDown(), "down");
    QCOMPARE(firstClicks, 0);
    play({"Space P1500", "Space R1550"});
    QCOMPARE(firstClicks, 1);
}

void PressFilterTests::quickPressesAreOnePress_data()
{
    QTest::addColumn<bool>("givesWay");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<int>("firstClicks");
    QTest::addColumn<int>("secondClicks");
    QTest::addColumn<int>("besideClicks");

    // Mouse clicks as Qt sends them: the second press of a pair comes with
    // its double-click event; the third is a plain press again.
    const Steps twice{"left P0@50,30", "left R50@50,30", "left P90@50,30", "left D90@50,30", "left R140@50,30"};
    const Steps thrice = twice + Steps{"left P180@50,30", "left R230@50,30"};
    QTest::newRow("double click, a button appears under it") << true << twice << 1 << 0 << 0;
    QTest::newRow("triple click, a button appears under it") << true << thrice << 1 << 0 << 0;
    QTest::newRow("double click, the button stays") << false << twice << 1 << 0 << 0;
    QTest::newRow("triple click, the button stays") << false << thrice << 1 << 0 << 0;
    QTest::newRow("double click with a slight slip") << false
        << Steps{"left P0@50,30", "left R50@50,30", "left P90@53,32", "left D90@53,32", "left R140@53,32"} << 1 << 0
        << 0;
    // The second click drifts beyond Qt's double-click distance (5 px), as
    // a hand on a touchpad does, but lands on the button that the first one
    // pressed, as it stood: where it stays, and where another button took
    // its place. Qt sends no double-click event then.
    for (const QPoint drift : {QPoint(6, 0), QPoint(0, 6), QPoint(7, 7), QPoint(8, 0), QPoint(-12, 10)}) {
        const QPoint to = QPoint(50, 30) + drift;
        const Steps drifting{"left P0@50,30", "left R50@50,30", QString("left P90@%1,%2").arg(to.x()).arg(to.y()),
                             QString("left R140@%1,%2").arg(to.x()).arg(to.y())};
        QTest::addRow("double click drifting %d,%d, the button stays", drift.x(), drift.y())
            << false << drifting << 1 << 0 << 0;
        QTest::addRow("double click drifting %d,%d, a button appears under it", drift.x(), drift.y())
            << true << drifting << 1 << 0 << 0;
    }
    QTest::newRow("triple click drifting on, each click 6 px from the one before") << false
        << Steps{"left P0@30,30", "left R50@30,30", "left P90@36,30", "left R140@36,30", "left P180@42,30",
                 "left R230@42,30"}
        << 1 << 0 << 0;
    // Each press within the interval of the one before it: one burst.
    QTest::newRow("a burst of slow clicks") << false
        << Steps{"left P0@50,30", "left R50@50,30", "left P300@50,30", "left R350@50,30", "left P600@50,30",
                 "left R650@50,30"}
        << 1 << 0 << 0;

    // Quick taps of a key that presses buttons, or a key that bounces.
    for (const char *key : {"Return", "Enter", "Space"}) {
        const QString k = QString::fromLatin1(key) + ' ';
        QTest::addRow("double tap of %s, the button stays", key)
            << false << Steps{k + "P0", k + "R60", k + "P120", k + "R180"} << 1 << 0 << 0;
        QTest::addRow("double tap of %s, a button takes the focus", key)
            << true << Steps{k + "P0", k + "R60", k + "P120", k + "R180"} << 1 << 0 << 0;
    }
    QTest::newRow("a burst of slow taps") << false
        << Steps{"Return P0", "Return R50", "Return P300", "Return R350", "Return P600", "Return R650"} << 1 << 0 << 0;

    // A long press that bounces as it comes up: 6 ms after the release, a
    // bounce of 5 ms. Space and the mouse act as they come up, so the bounce
    // comes long after the press; it is timed from the release. A key held
    // past X's repeat delay (660 ms) repeats.
    for (const char *device : {"Return", "Enter", "Space", "left"}) {
        const QString d = QString::fromLatin1(device) + ' ';
        const QString where = d == "left " ? "@50,30" : "";
        auto step = [&](char action, int ms) { return d + action + QString::number(ms) + where; };
        for (const int held : {450, 700}) {
            Steps steps{step('P', 0), step('R', held), step('P', held + 6), step('R', held + 11)};
            if (held > 660 && where.isEmpty())
                steps.insert(1, step('P', 660));
            QTest::addRow("%s held %d ms, bouncing on its release", device, held) << false << steps << 1 << 0 << 0;
        }
        QTest::addRow("%s held 500 ms, bouncing on its release, a button takes its place", device)
            << true << Steps{step('P', 0), step('R', 500), step('P', 506), step('R', 511)} << 1 << 0 << 0;
    }

    // A click and a key at once, either way round.
    QTest::newRow("a click, then Return") << false
        << Steps{"left P0@50,30", "left R50@50,30", "Return P120", "Return R170"} << 1 << 0 << 0;
    QTest::newRow("Return, then a click") << false
        << Steps{"Return P0", "Return R50", "left P120@50,30", "left R170@50,30"} << 1 << 0 << 0;
    QTest::newRow("Space, then a click on a button that appeared") << true
        << Steps{"Space P0", "Space R50", "left P120@50,30", "left R170@50,30"} << 1 << 0 << 0;
    QTest::newRow("a click, then Return on a button that took the focus") << true
        << Steps{"left P0@50,30", "left R50@50,30", "Return P120", "Return R170"} << 1 << 0 << 0;
    // Only a left click that pressed a button makes a press with a key; a
    // click that pressed nothing, as one that gives the window the keyboard,
    // leaves the key its own.
    QTest::newRow("a right click, then Return") << false
        << Steps{"right P0@50,30", "right R50@50,30", "Return P120", "Return R170"} << 1 << 0 << 0;
    QTest::newRow("a click on no button, then Return") << false
        << Steps{"left P0@50,70", "left R50@50,70", "Return P120", "Return R170"} << 1 << 0 << 0;

    // Still presses of their own.
    const int pause = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    auto at = [](const char *what, int ms) { return QString::fromLatin1(what).arg(ms); };
    QTest::newRow("two clicks a pause apart") << true
        << Steps{"left P0@50,30", "left R50@50,30", at("left P%1@50,30", pause), at("left R%1@50,30", pause + 50)}
        << 1 << 1 << 0;
    QTest::newRow("two taps of Return a pause apart") << false
        << Steps{"Return P0", "Return R50", at("Return P%1", pause), at("Return R%1", pause + 50)} << 2 << 0 << 0;
    QTest::newRow("two quick clicks on two buttons") << false
        << Steps{"left P0@50,30", "left R50@50,30", "left P150@200,30", "left R200@200,30"} << 1 << 0 << 1;
    // A pupil who misses the button by a few pixels and clicks again at once.
    QTest::newRow("a click beside the button, then on it 8 px away") << false
        << Steps{"left P0@50,56", "left R50@50,56", "left P150@50,48", "left R200@50,48"} << 1 << 0 << 0;
    QTest::newRow("a right click, then a left click") << false
        << Steps{"right P0@50,30", "right R50@50,30", "left P120@50,30", "left R170@50,30"} << 1 << 0 << 0;
    QTest::newRow("Return, then Space") << false
        << Steps{"Return P0", "Return R50", "Space P120", "Space R170"} << 2 << 0 << 0;
    QTest::newRow("Space, Tab, then Return on the next button") << false
        << Steps{"Space P0", "Space R50", "Tab P150", "Tab R200", "Return P300", "Return R350"} << 1 << 0 << 1;
    QTest::newRow("a click, then Tab and Return on the next button") << false
        << Steps{"left P0@50,30", "left R50@50,30", "Tab P120", "Tab R170", "Return P240", "Return R290"} << 1 << 0
        << 1;
    QTest::newRow("Return held 600 ms, then pressed 700 ms after its release") << false
        << Steps{"Return P0", "Return R600", "Return P1300", "Return R1350"} << 2 << 0 << 0;
    QTest::newRow("left held 600 ms, then clicked 700 ms after its release") << false
        << Steps{"left P0@50,30", "left R600@50,30", "left P1300@50,30", "left R1350@50,30"} << 2 << 0 << 0;
    // The repeats of a held key make no burst: a click soon after its release
    // counts, and so does a tap once the interval after the release is over.
    QTest::newRow("Return held, then a click after its release") << false
        << Steps{"Return P0", "Return P660", "Return P700", "Return P740", "Return R760", "left P900@50,30",
                 "left R950@50,30"}
        << 2 << 0 << 0;
    const Steps flaggedHold{"Return P0",    "Return R660*", "Return P660*", "Return R700*",
                            "Return P700*", "Return R960*", "Return P960*", "Return R1000"};
    QTest::newRow("Return flagged as held for a second, then a tap 500 ms after its release") << false
        << flaggedHold + Steps{"Return P1500", "Return R1550"} << 2 << 0 << 0;
    // Tapped again sooner, the key is taken for the hold's own bounce.
    QTest::newRow("Return flagged as held for a second, then a tap 300 ms after its release") << false
        << flaggedHold + Steps{"Return P1300", "Return R1350"} << 1 << 0 << 0;
    // An event sent by another program with no time is never part of a
    // burst, and nothing is timed against it, however early in the X
    // server's clock the next press comes.
    QTest::newRow("Return, then a tap with no time") << false
        << Steps{"Return P0", "Return R50", "Return P-", "Return R-"} << 2 << 0 << 0;
    QTest::newRow("a tap with no time, then Return 60 ms into the X server's clock") << false
        << Steps{"Return P-", "Return R-", "Return P=60", "Return R=110"} << 2 << 0 << 0;
    QTest::newRow("a click with no time, then one 60 ms into the X server's clock") << false
        << Steps{"left P-@50,30", "left R-@50,30", "left P=60@50,30", "left R=110@50,30"} << 2 << 0 << 0;
    // A key with no scan code is not taken for the X keycode of the same
    // number: "o" is keycode 32, the Qt key of Space.
    QTest::newRow("Space without a scan code while O is held") << false
        << Steps{"O P0", "Space P600#", "Space R650#", "O R900"} << 1 << 0 << 0;
    QTest::newRow("Space without a scan code while X says O is down") << false
        << Steps{"keymap O", "Space P600#", "Space R650#"} << 1 << 0 << 0;
}

void PressFilterTests::quickPressesAreOnePress()
{
    QFETCH(bool, givesWay);
    QFETCH(Steps, steps);
    firstGivesWay = givesWay;
    skipWithoutX11(steps);
    play(steps);
    QTEST(firstClicks, "firstClicks");
    QTEST(secondClicks, "secondClicks");
    QTEST(besideClicks, "besideClicks");
}

QTEST_MAIN(PressFilterTests)
#include "press_filter_tests.moc"
