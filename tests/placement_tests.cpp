// Where the window opens: the whole window, frame and all, centred in the
// screen's available area; where it is larger than the area, the frame's
// top-left corner inside the area, so that the title bar is on screen.
#include "placement.h"

#include <QTest>

Q_DECLARE_METATYPE(QMarginsF)

namespace {

// Along one direction: the frame centred in the area within the half unit
// that rounding costs, or where it does not fit, its edge within the area's
// first unit.
void checkSpan(const char *direction, int clientStart, qreal before, int client, qreal after, int areaStart,
               int room)
{
    const qreal frameStart = clientStart - before, whole = before + client + after;
    if (whole <= room) {
        const qreal offCentre = frameStart + whole / 2 - (areaStart + room / 2.0);
        QVERIFY2(qAbs(offCentre) <= 0.5, qPrintable(QStringLiteral("%1: the frame's centre is %2 off the area's")
                                                         .arg(QLatin1String(direction))
                                                         .arg(offCentre)));
    } else {
        QVERIFY2(frameStart >= areaStart && frameStart < areaStart + 1,
                 qPrintable(QStringLiteral("%1: the frame is larger than the area and starts at %2, not %3")
                                .arg(QLatin1String(direction))
                                .arg(frameStart)
                                .arg(areaStart)));
    }
}

} // namespace

class PlacementTests : public QObject
{
    Q_OBJECT

private slots:
    void wholeWindowInTheArea_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QMarginsF>("frame");
        QTest::addColumn<QRect>("area");
        const QSize window(800, 539);
        const QMarginsF openbox(1, 20, 1, 5), uneven(2, 20, 9, 5);
        QTest::newRow("no frame") << window << QMarginsF() << QRect(0, 0, 1280, 1024);
        QTest::newRow("openbox's frame") << window << openbox << QRect(0, 0, 1280, 1024);
        QTest::newRow("uneven sides") << window << uneven << QRect(0, 0, 1280, 1024);
        QTest::newRow("frame in fractions, at 1.5") << window << openbox / 1.5 << QRect(0, 0, 853, 683);
        QTest::newRow("below a panel, on a second screen") << window << uneven << QRect(1280, 30, 1280, 994);
        QTest::newRow("just fits") << window << uneven << QRect(10, 10, 811, 564);
        QTest::newRow("too tall: laptop at 1.5") << window << openbox / 1.5 << QRect(0, 0, 911, 512);
        QTest::newRow("too tall, uneven sides") << window << uneven << QRect(0, 0, 1024, 563);
        QTest::newRow("too tall, below a panel") << window << uneven << QRect(0, 24, 1024, 500);
        QTest::newRow("too wide and too tall") << window << openbox / 1.5 << QRect(0, 0, 640, 480);
        QTest::newRow("too wide, on a second screen") << window << uneven << QRect(-800, 0, 800, 600);
    }

    void wholeWindowInTheArea()
    {
        QFETCH(QSize, client);
        QFETCH(QMarginsF, frame);
        QFETCH(QRect, area);
        const QPoint corner = centredClientCorner(client, frame, area);
        checkSpan("across", corner.x(), frame.left(), client.width(), frame.right(), area.x(), area.width());
        checkSpan("down", corner.y(), frame.top(), client.height(), frame.bottom(), area.y(), area.height());
    }
};

QTEST_APPLESS_MAIN(PlacementTests)
#include "placement_tests.moc"
