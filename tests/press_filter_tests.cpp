// The filter that makes one press one click, fed the event sequences that
// the window systems really send for a held key, for a key whose release
// went elsewhere, and for quick clicks. The real X server's own sequences
// are played in keys_and_clicks.sh.

#include "press_filter.h"
#include "push_button.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTest>
#include <QWindow>

#ifdef HAVE_X11_DESKTOP
#include <xcb/xcb.h>
#endif

#include <memory>

// One step of a key sequence: 'P' press, 'R' release, then the time in ms,
// and '*' where the toolkit flagged it as a repeat.
using Steps = QStringList;
// A mouse sequence: 'P' press, 'D' the toolkit's double-click event, 'R'
// release, each "time@x,y" in the window.
using Clicks = QStringList;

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
    void quickClicksAreOneClick_data();
    void quickClicksAreOneClick();

private:
    void sendKey(int key, const QString &step);
    void sendMouse(const QString &step);

    // Two buttons in one place: the first hides itself and hands the focus
    // to the second, as "оценка" does to "Ok". A third lies beside them.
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

// Delivered where the platform delivers it: to the window, which hands it
// to the focused button.
void PressFilterTests::sendKey(int key, const QString &step)
{
    const QEvent::Type type = step.startsWith('P') ? QEvent::KeyPress : QEvent::KeyRelease;
    const bool repeat = step.endsWith('*');
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent event(type, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, 36, 0, 0, text, repeat);
    event.setTimestamp(step.mid(1).remove('*').toULongLong());
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void PressFilterTests::sendMouse(const QString &step)
{
    static const QHash<QChar, QEvent::Type> types{
        {'P', QEvent::MouseButtonPress}, {'D', QEvent::MouseButtonDblClick}, {'R', QEvent::MouseButtonRelease}};
    const QStringList timeAndPlace = step.mid(1).split('@');
    const QStringList xy = timeAndPlace.at(1).split(',');
    const QPointF at(xy.at(0).toInt(), xy.at(1).toInt());
    const QEvent::Type type = types.value(step.at(0));
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    event.setTimestamp(timeAndPlace.at(0).toULongLong());
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void PressFilterTests::aHeldKeyIsOnePress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Steps>("steps");

    // With detectable auto-repeat, X sends presses alone until the real
    // release; where the toolkit recognises repeats (X's pairs of a release
    // and a press at one instant, Wayland) it flags them.
    const Steps detectable{"P100", "P600", "P640", "P680", "R2100"};
    const Steps flagged{"P100", "R600*", "P600*", "R640*", "P640*", "R2100"};
    for (auto [name, key] : {std::pair{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}}) {
        QTest::addRow("%s, detectable repeat", name) << int(key) << detectable;
        QTest::addRow("%s, flagged repeat", name) << int(key) << flagged;
    }
}

// However the repeat comes, the held key clicks the first button once and
// never reaches the second, which took the focus as it was clicked.
void PressFilterTests::aHeldKeyIsOnePress()
{
    QFETCH(int, key);
    QFETCH(Steps, steps);
    for (const QString &step : steps)
        sendKey(key, step);
    QCOMPARE(firstClicks, 1);
    QCOMPARE(secondClicks, 0);
    QCOMPARE(QApplication::focusWidget(), second);

    // Pressed again, the key presses what has the focus now.
    sendKey(key, "P2400");
    sendKey(key, "R2500");
    QCOMPARE(secondClicks, 1);
}

void PressFilterTests::aReleaseTakenElsewhereIsNotStuck_data()
{
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<int>("secondClicks");
    // X tells which keys are down as the keyboard comes back from a grab.
    QTest::newRow("released during a grab") << "grab, key up" << 1;
    QTest::newRow("still held after a grab") << "grab, key down" << 0;
    // Elsewhere the keyboard is lost with the window's focus.
    QTest::newRow("released in another window") << "another window" << 1;
}

// Return held on the first button; its release goes to another program.
// The next press is a real one and presses the second button, unless X
// says the key is still held, when it is a repeat.
void PressFilterTests::aReleaseTakenElsewhereIsNotStuck()
{
    QFETCH(QString, elsewhere);
    QFETCH(int, secondClicks);
    sendKey(Qt::Key_Return, "P100");
    sendKey(Qt::Key_Return, "P600");
    QCOMPARE(firstClicks, 1);
    if (elsewhere == "another window") {
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    } else {
#ifdef HAVE_X11_DESKTOP
        // The server's keymap notification: a bit per key code, from code 8.
        xcb_keymap_notify_event_t keymap{};
        keymap.response_type = XCB_KEYMAP_NOTIFY;
        if (elsewhere.endsWith("down"))
            keymap.keys[36 / 8 - 1] = 1 << (36 % 8);
        qintptr result = 0;
        QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &keymap, &result);
#else
        QSKIP("built without the X11 desktop calls");
#endif
    }
    sendKey(Qt::Key_Return, "P2400");
    QCOMPARE(this->secondClicks, secondClicks);
}

void PressFilterTests::quickClicksAreOneClick_data()
{
    QTest::addColumn<bool>("givesWay");
    QTest::addColumn<Clicks>("clicks");
    QTest::addColumn<int>("firstClicks");
    QTest::addColumn<int>("secondClicks");
    QTest::addColumn<int>("besideClicks");

    // As the toolkit sends them: the second press of a pair comes with its
    // double-click event; the third is a plain press again.
    const Clicks twice{"P0@50,30", "R50@50,30", "P90@50,30", "D90@50,30", "R140@50,30"};
    const Clicks thrice = twice + Clicks{"P180@50,30", "R230@50,30"};
    QTest::newRow("double click, a button appears under it") << true << twice << 1 << 0 << 0;
    QTest::newRow("triple click, a button appears under it") << true << thrice << 1 << 0 << 0;
    QTest::newRow("double click, the button stays") << false << twice << 1 << 0 << 0;
    QTest::newRow("triple click, the button stays") << false << thrice << 1 << 0 << 0;
    QTest::newRow("double click with a slight slip") << false
        << Clicks{"P0@50,30", "R50@50,30", "P90@53,32", "D90@53,32", "R140@53,32"} << 1 << 0 << 0;
    // Each press within the interval of the one before it: one burst.
    QTest::newRow("a burst of slow presses") << false
        << Clicks{"P0@50,30", "R50@50,30", "P300@50,30", "R350@50,30", "P600@50,30", "R650@50,30"} << 1 << 0 << 0;
    const int pause = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    QTest::newRow("two clicks a pause apart") << true
        << Clicks{"P0@50,30", "R50@50,30", QString("P%1@50,30").arg(pause), QString("R%1@50,30").arg(pause + 50)}
        << 1 << 1 << 0;
    QTest::newRow("two quick clicks on two buttons") << false
        << Clicks{"P0@50,30", "R50@50,30", "P90@200,30", "R140@200,30"} << 1 << 0 << 1;
}

void PressFilterTests::quickClicksAreOneClick()
{
    QFETCH(bool, givesWay);
    QFETCH(Clicks, clicks);
    firstGivesWay = givesWay;
    for (const QString &step : clicks)
        sendMouse(step);
    QTEST(firstClicks, "firstClicks");
    QTEST(secondClicks, "secondClicks");
    QTEST(besideClicks, "besideClicks");
}

QTEST_MAIN(PressFilterTests)
#include "press_filter_tests.moc"
