// The filter that makes one press one click, fed the event sequences that
// the window systems really send for a held key and for a double click.
// The real X server's own sequences are played in keys_and_clicks.sh.

#include "press_filter.h"
#include "push_button.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWindow>

// One step of a sequence: 'P' press, 'R' release, then the time in ms, and
// '*' where the toolkit flagged it as a repeat.
using Steps = QStringList;

class PressFilterTests : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aHeldKeyIsOnePress_data();
    void aHeldKeyIsOnePress();
    void aDoubleClickNeverPressesAButtonThatAppeared();
    void aDoubleClickOnOneButtonIsTwoClicks();

private:
    void send(int key, const QString &step);

    // Two buttons in one place: the first hides itself and hands the focus
    // to the second, as "оценка" does to "Ok".
    std::unique_ptr<QWidget> window;
    PushButton *first = nullptr;
    PushButton *second = nullptr;
    int firstClicks = 0;
    int secondClicks = 0;
    PressFilter filter;
};

void PressFilterTests::init()
{
    window = std::make_unique<QWidget>();
    window->resize(200, 100);
    first = new PushButton(QStringLiteral("first"), window.get());
    second = new PushButton(QStringLiteral("second"), window.get());
    for (PushButton *b : {first, second})
        b->setGeometry(10, 10, 100, 40);
    second->hide();
    firstClicks = secondClicks = 0;
    connect(first, &QPushButton::clicked, this, [this] {
        ++firstClicks;
        first->hide();
        second->show();
        second->setFocus();
    });
    connect(second, &QPushButton::clicked, this, [this] { ++secondClicks; });
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    first->setFocus();
    qApp->installEventFilter(&filter);
}

void PressFilterTests::cleanup()
{
    qApp->removeEventFilter(&filter);
    window.reset();
}

// Delivered where the platform delivers it: to the window, which hands it
// to the focused button.
void PressFilterTests::send(int key, const QString &step)
{
    const QEvent::Type type = step.startsWith('P') ? QEvent::KeyPress : QEvent::KeyRelease;
    const bool repeat = step.endsWith('*');
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r");
    QKeyEvent event(type, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, 36, 0, 0, text, repeat);
    event.setTimestamp(step.mid(1).remove('*').toULongLong());
    QCoreApplication::sendEvent(window->windowHandle(), &event);
}

void PressFilterTests::aHeldKeyIsOnePress_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Steps>("steps");

    // X's default repeat: a release and a press at one instant, which the
    // toolkit sometimes fails to flag. With detectable auto-repeat: presses
    // alone until the real release. Wayland: flagged repeats.
    const Steps unflagged{"P100", "R600", "P600", "R640", "P640", "R680", "P680", "R2100"};
    const Steps detectable{"P100", "P600", "P640", "P680", "R2100"};
    const Steps flagged{"P100", "R600*", "P600*", "R640*", "P640*", "R2100"};
    for (auto [name, key] : {std::pair{"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}}) {
        QTest::addRow("%s, X's default repeat", name) << int(key) << unflagged;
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
        send(key, step);
    QCOMPARE(firstClicks, 1);
    QCOMPARE(secondClicks, 0);
    QCOMPARE(QApplication::focusWidget(), second);

    // Pressed again, the key presses what has the focus now.
    send(key, "P2400");
    send(key, "R2500");
    QCOMPARE(secondClicks, 1);
}

// The toolkit's own double click, through the window: the first click
// shows the second button under the pointer, which must not take the
// second press.
void PressFilterTests::aDoubleClickNeverPressesAButtonThatAppeared()
{
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    QCOMPARE(firstClicks, 1);
    QVERIFY(second->isVisible());
    QCOMPARE(secondClicks, 0);
    // A later click is the pupil's own, and counts.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    QCOMPARE(secondClicks, 1);
}

void PressFilterTests::aDoubleClickOnOneButtonIsTwoClicks()
{
    disconnect(first, &QPushButton::clicked, this, nullptr);
    connect(first, &QPushButton::clicked, this, [this] { ++firstClicks; });
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
    QCOMPARE(firstClicks, 2);
}

QTEST_MAIN(PressFilterTests)
#include "press_filter_tests.moc"
