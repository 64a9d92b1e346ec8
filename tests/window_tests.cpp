// The window as the pupil first meets it: layout, looks, waiting state.
#include "expected_controls.h"
#include "window_fixture.h"

#include "box_label.h"

#include <QFontInfo>
#include <QRegularExpression>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

// Why a text is not one line of Russian; empty when it is.
QString notOneRussianLine(const QString &text)
{
    if (text.trimmed().isEmpty())
        return "empty";
    auto breaksTheLine = [](QChar c) {
        return c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line
               || c.category() == QChar::Separator_Paragraph;
    };
    if (std::any_of(text.begin(), text.end(), breaksTheLine))
        return "not one line";
    auto cyrillic = [](QChar c) { return c.script() == QChar::Script_Cyrillic; };
    auto foreignLetter = [&](QChar c) { return c.isLetter() && !cyrillic(c); };
    if (std::any_of(text.begin(), text.end(), foreignLetter) || !std::any_of(text.begin(), text.end(), cyrillic))
        return "not Russian";
    return {};
}

const QRgb kUnusedColour = qRgb(255, 0, 255);

// The whole window as it is drawn at the screen's pixel ratio, in device
// pixels, over a colour the window never uses.
QImage renderedWindow(Form1 &form)
{
    const qreal ratio = form.devicePixelRatioF();
    QImage image((QSizeF(form.size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(kUnusedColour);
    form.render(&image);
    return image;
}

// A stretch of one colour met walking across an image a device pixel at a time.
struct Run {
    QRgb colour;
    QPoint first; // its first device pixel on the way
    int length;
};

// The stretches of one colour from a device pixel on, `steps` of them at the most.
QList<Run> runsFrom(const QImage &image, QPoint at, QPoint step, int steps)
{
    QList<Run> runs;
    for (QPoint p = at; steps-- > 0 && image.rect().contains(p); p += step) {
        if (runs.isEmpty() || runs.last().colour != image.pixel(p))
            runs.append({image.pixel(p), p, 0});
        ++runs.last().length;
    }
    return runs;
}

struct BlackRun {
    int width = 0;  // 0: no black pixel on the way
    QColor before;  // the pixel passed just before it
};

// Walks from a device pixel, a device pixel at a time, to the first black
// pixel, and measures the run of black pixels from there.
BlackRun blackRunFrom(const QImage &image, QPoint at, QPoint step, int steps)
{
    const QList<Run> runs = runsFrom(image, at, step, steps);
    for (qsizetype i = 0; i < runs.size(); ++i)
        if (runs[i].colour == qRgb(0, 0, 0))
            return {runs[i].length, i > 0 ? QColor(runs[i - 1].colour) : QColor()};
    return {};
}

// One side of a button's focus mark: the band where it lies, walked a
// device pixel at a time, on the button's image with and without the focus.
// Without the focus the band shows the face alone, but where the caption
// reaches into it (a level's descenders, at some ratios); on the other, clear
// steps the focused button shows dots of the ink on the face.
struct MarkSide {
    int steps = 0, clear = 0, dots = 0;
    QString covered; // the first pixel besides the face without the focus
    QString stray;   // the first pixel of neither ink nor face on a clear step, focused
};

MarkSide walkMarkSide(const QImage &focused, const QImage &unfocused, const QRect &band, QRgb ink, QRgb face)
{
    const bool alongX = band.width() >= band.height();
    const int depth = alongX ? band.height() : band.width();
    auto name = [](const QImage &image, QPoint p) {
        return QString("%1 at (%2,%3)").arg(QColor(image.pixel(p)).name()).arg(p.x()).arg(p.y());
    };
    MarkSide side;
    side.steps = alongX ? band.width() : band.height();
    bool inDot = false;
    for (int i = 0; i < side.steps; ++i) {
        QList<QPoint> across;
        for (int j = 0; j < depth; ++j)
            across << band.topLeft() + (alongX ? QPoint(i, j) : QPoint(j, i));
        const auto notFace = std::find_if(across.cbegin(), across.cend(),
                                          [&](QPoint p) { return unfocused.pixel(p) != face; });
        if (notFace != across.cend()) {
            if (side.covered.isEmpty())
                side.covered = name(unfocused, *notFace);
            continue;
        }
        ++side.clear;
        bool inked = false;
        for (QPoint p : across) {
            inked = inked || focused.pixel(p) == ink;
            if (focused.pixel(p) != ink && focused.pixel(p) != face && side.stray.isEmpty())
                side.stray = name(focused, p);
        }
        side.dots += inked && !inDot;
        inDot = inked;
    }
    return side;
}

} // namespace

class WindowTests : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useWindowLook(); }
    void init() { form = startWindow(); }
    void cleanup() { form.reset(); }

    void waitingState_data();
    void waitingState();
    void looks_data();
    void looks();
    void noControlBesidesTheTable();
    void clientAreaAndCaption();
    void tabReachesOnlyOk();
    void tabOrderOfEveryButton_data();
    void tabOrderOfEveryButton();
    void arrowsWalkAnOptionGroup();
    void clicksOnHiddenOrDisabledControlsDoNothing_data();
    void clicksOnHiddenOrDisabledControlsDoNothing();
    void topMostVisiblePictureShows_data();
    void topMostVisiblePictureShows();
    void resizingMovesNothing();
    void everyPictureReadyOnceShown();
    void buttonFaces_data();
    void buttonFaces();
    void focusMark_data();
    void focusMark();
    void frameLines_data();
    void frameLines();
    void everyDevicePixelPainted_data() { windowStates(); }
    void everyDevicePixelPainted();
    void thinBordersEvenAtAnyRatio_data() { windowStates(); }
    void thinBordersEvenAtAnyRatio();
    void picturesFollowTheScreenRatio();
    void clicksDecodeNothing();

private:
    // The colour the layout names; system colours are the window's Qt palette's.
    QColor expectedColour(expected_layout::Colour c) const
    {
        using C = expected_layout::Colour;
        switch (c.source) {
        case C::Rgb: return QColor(c.rgb);
        case C::DesktopButtonText: return form->palette().color(QPalette::Active, QPalette::ButtonText);
        case C::DesktopHighlight: return form->palette().color(QPalette::Active, QPalette::Highlight);
        case C::None: break;
        }
        return {};
    }
    // The control that Form1's accessor gives for a name: Option6, Image1(0).
    QWidget *byAccessor(const QString &name) const
    {
        static const QRegularExpression parts("^([A-Za-z]+)(\\d+)(\\(0\\))?$");
        const auto m = parts.match(name);
        const QString kind = m.captured(1);
        const int n = m.captured(2).toInt();
        if (kind == "Command")
            return form->Command(n);
        if (kind == "Frame")
            return form->Frame(n);
        if (kind == "Option")
            return form->Option(n);
        if (kind == "Label")
            return form->Label(n);
        return form->Image(n);
    }
    static void windowStates();
    QWidget *control(const QString &name) const
    {
        auto *w = form->findChild<QWidget *>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    // The button of that name once the clicks are played from the waiting state.
    QPushButton *buttonAfter(const QString &clicks, const QString &name) const
    {
        play(*form, clicks);
        auto *button = qobject_cast<QPushButton *>(control(name));
        if (!button)
            qFatal("%s is no button", qPrintable(name));
        return button;
    }
    std::unique_ptr<Form1> form;
};

void WindowTests::waitingState_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("Ok") << "Command3" << true << true;
    QTest::newRow("grade button") << "Command1" << false << false;
    QTest::newRow("start button") << "Command2" << false << false;
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("Frame%d", n) << QString("Frame%1").arg(n) << true << false;
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("Option%d", n) << QString("Option%1").arg(n) << true << false;
    for (int n = 1; n <= 5; ++n)
        QTest::addRow("Label%d", n) << QString("Label%1").arg(n) << true << true;
    for (int n = 6; n <= 15; ++n)
        QTest::addRow("indicator Label%d", n) << QString("Label%1").arg(n) << false << true;
    QTest::newRow("credit line") << "Label16" << true << true;
    QTest::newRow("title picture") << "Image1(0)" << true << true;
    for (int n = 2; n <= 39; ++n)
        QTest::addRow("Image%d", n) << QString("Image%1").arg(n) << false << true;
}

void WindowTests::waitingState()
{
    QFETCH(QString, name);
    QFETCH(bool, visible);
    QFETCH(bool, enabled);
    QWidget *w = control(name);
    QCOMPARE(w->isVisible(), visible);
    QCOMPARE(ownEnabled(w), enabled);
    if (auto *b = qobject_cast<QPushButton *>(w)) {
        QVERIFY(!b->isChecked());
    }
    if (name.startsWith("Label") && name.mid(5).toInt() <= 5)
        QCOMPARE(qobject_cast<QLabel *>(w)->text(), QString());
}

void WindowTests::looks_data()
{
    QTest::addColumn<int>("row"); // in the table of expected controls
    for (int row = 0; row < int(kExpectedControls.size()); ++row)
        QTest::newRow(kExpectedControls[row].name) << row;
}

// Each control as the layout gives it: container, place, size, caption,
// the colours of the palette roles it paints with, font and look.
void WindowTests::looks()
{
    QFETCH(int, row);
    using namespace expected_layout;
    const ExpectedControl &want = kExpectedControls[row];
    const QString name = QString::fromLatin1(want.name);
    QWidget *w = control(name);
    QCOMPARE(byAccessor(name), w);
    QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(want.in));
    QCOMPARE(w->geometry(), want.place);
    QCOMPARE(w->focusPolicy() != Qt::NoFocus, want.look == Graphical);
    if (want.look == Picture) {
        QVERIFY(qobject_cast<PictureBox *>(w));
        return;
    }

    const QString caption = QString::fromUtf8(want.caption);
    QPalette::ColorRole backRole = QPalette::Window, textRole = QPalette::WindowText;
    QList<QPalette::ColorGroup> textGroups{QPalette::Active, QPalette::Inactive};
    QPoint plainBackground(w->width() - 3, w->height() - 3); // away from text and border
    if (want.look == Graphical) {
        auto *button = qobject_cast<QPushButton *>(w);
        QVERIFY(button);
        QCOMPARE(button->text(), caption);
        backRole = QPalette::Button;
        textRole = QPalette::ButtonText;
        plainBackground = QPoint(6, 6); // inside the edge and the focus mark
        // A disabled button keeps Qt's greyed caption.
        QVERIFY(w->palette().color(QPalette::Disabled, QPalette::ButtonText)
                != expectedColour(want.text));
    } else if (want.look == FrameLine) {
        auto *frame = qobject_cast<QGroupBox *>(w);
        QVERIFY(frame);
        QCOMPARE(frame->title(), caption);
        plainBackground = QPoint(1, 1); // above the frame line, left of the caption
    } else {
        auto *label = qobject_cast<QLabel *>(w);
        QVERIFY(label);
        if (want.caption)
            QCOMPARE(label->text(), caption);
        else
            QVERIFY2(notOneRussianLine(label->text()).isEmpty(),
                     qPrintable(notOneRussianLine(label->text()) + ": " + label->text()));
        if (want.look == BorderCentred) {
            QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
            QVERIFY(label->wordWrap());
        } else {
            QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
        }
        // Labels keep their colours inside a disabled frame.
        textGroups << QPalette::Disabled;
    }
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(w->palette().color(group, backRole), expectedColour(want.background));
    for (QPalette::ColorGroup group : textGroups)
        QCOMPARE(w->palette().color(group, textRole), expectedColour(want.text));
    QCOMPARE(colourAt(shown(w, w->rect()), plainBackground), expectedColour(want.background));

    if (want.fontPx) {
        const QFontInfo info(w->font());
        QCOMPARE(info.family(), QString("Liberation Sans"));
        QVERIFY(info.bold());
        QCOMPARE(info.pixelSize(), want.fontPx);
    } else { // the window's default font
        QVERIFY(!w->testAttribute(Qt::WA_SetFont));
        QCOMPARE(w->font(), form->font());
    }
}

// The window builds the controls of the table and no others.
void WindowTests::noControlBesidesTheTable()
{
    QStringList listed, built;
    for (const ExpectedControl &c : kExpectedControls)
        listed << QString::fromLatin1(c.name);
    for (QWidget *w : form->findChildren<QWidget *>())
        built << w->objectName();
    listed.sort();
    built.sort();
    QCOMPARE(built, listed);
}

void WindowTests::clientAreaAndCaption()
{
    QCOMPARE(form->size(), QSize(800, 539));
    // The title the window manager shows: one line of Russian.
    const QString title = form->windowHandle()->title();
    QCOMPARE(title, form->windowTitle());
    QVERIFY2(notOneRussianLine(title).isEmpty(), qPrintable(notOneRussianLine(title) + ": " + title));
    QVERIFY(!QApplication::windowIcon().isNull());
    QCOMPARE(QApplication::windowIcon().availableSizes().value(0), QSize(32, 32));
    QCOMPARE(form->palette().color(QPalette::Window), colour::background);
    // Centred on the screen (the end-to-end test checks it exactly on a real display).
    const QRect screen = form->screen()->availableGeometry();
    // The frame's size is known only once shown, so allow for its border.
    const int slack = 1 + (form->frameGeometry().width() - form->width()) / 2;
    QVERIFY(qAbs(form->geometry().center().x() - screen.center().x()) <= slack);
    QVERIFY(qAbs(form->geometry().center().y() - screen.center().y()) <= slack);
}

void WindowTests::tabReachesOnlyOk()
{
    QCOMPARE(QApplication::focusWidget(), form->Command(3));
    for (int i = 0; i < 12; ++i) {
        QTest::keyClick(QApplication::focusWidget(), i % 3 ? Qt::Key_Tab : Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), form->Command(3));
    }
}

// With every button shown and enabled, Tab runs through the tab order and
// Shift+Tab back. Each option group is one stop, at its first button, chosen
// or not; the arrow keys move within the group.
void WindowTests::tabOrderOfEveryButton_data()
{
    QTest::addColumn<QList<int>>("chosen");
    QTest::addColumn<QStringList>("stops");
    QTest::newRow("nothing chosen") << QList<int>{}
        << QStringList{"Option1", "Option4", "Command1", "Command2", "Command3"};
    QTest::newRow("a level and a letter chosen") << QList<int>{2, 6}
        << QStringList{"Option1", "Option4", "Command1", "Command2", "Command3"};
}

void WindowTests::tabOrderOfEveryButton()
{
    QFETCH(QList<int>, chosen);
    QFETCH(QStringList, stops);
    for (int n = 1; n <= 3; ++n) {
        form->Frame(n)->setEnabled(true);
        form->Command(n)->setVisible(true);
        form->Command(n)->setEnabled(true);
    }
    for (int n = 1; n <= 7; ++n)
        form->Option(n)->setEnabled(true);
    for (int n : chosen)
        form->Option(n)->setChecked(true);
    auto focusName = [] { return QApplication::focusWidget()->objectName(); };

    form->Command(3)->setFocus(Qt::TabFocusReason);
    QStringList forward;
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward << focusName();
    }
    QCOMPARE(forward, stops);
    QStringList backward;
    for (int i = 0; i < stops.size(); ++i) {
        backward.prepend(focusName());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    }
    QCOMPARE(backward, stops);
}

// The arrow keys walk an option group in the layout's order; with nothing
// chosen they only move the focus.
void WindowTests::arrowsWalkAnOptionGroup()
{
    form->Frame(3)->setEnabled(true);
    for (int n = 4; n <= 7; ++n)
        form->Option(n)->setEnabled(true);
    form->Option(4)->setFocus(Qt::TabFocusReason);
    QStringList walked{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, (QStringList{"Option4", "Option5", "Option6", "Option7"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QCOMPARE(QApplication::focusWidget(), form->Option(6));
    for (int n = 4; n <= 7; ++n)
        QVERIFY(!form->Option(n)->isChecked());
}

void WindowTests::clicksOnHiddenOrDisabledControlsDoNothing_data()
{
    QTest::addColumn<QPoint>("where");
    QTest::newRow("easy option") << QPoint(16 + 8 + 44, 32 + 12);
    QTest::newRow("hard option") << QPoint(16 + 200 + 44, 32 + 12);
    QTest::newRow("letter A") << QPoint(328 + 8 + 28, 128 + 40 + 20);
    QTest::newRow("letter D") << QPoint(328 + 8 + 28, 128 + 264 + 20);
    QTest::newRow("question frame caption") << QPoint(360, 8);
    QTest::newRow("prompt label") << QPoint(550, 60);
    QTest::newRow("title picture") << QPoint(160, 230);
    QTest::newRow("hidden grade button") << QPoint(40, 428);
    QTest::newRow("hidden start button") << QPoint(290, 428);
    QTest::newRow("hidden indicator") << QPoint(60, 490);
}

void WindowTests::clicksOnHiddenOrDisabledControlsDoNothing()
{
    QFETCH(QPoint, where);
    clickAt(*form, where);
    QVERIFY(form->Command(3)->isVisible());
    QVERIFY(!form->Command(1)->isVisible());
    QVERIFY(!form->Command(2)->isVisible());
    for (int n = 1; n <= 7; ++n) {
        QVERIFY(!form->Option(n)->isChecked());
        QVERIFY(!ownEnabled(form->Option(n)));
    }
    QCOMPARE(topVisiblePicture(*form), 1);
    QCOMPARE(form->state().EasyStep + form->state().MediumStep + form->state().HardStep, 0);
}

void WindowTests::topMostVisiblePictureShows_data()
{
    QTest::addColumn<QList<int>>("visible");
    QTest::addColumn<int>("seen");
    QTest::newRow("none: title") << QList<int>{} << 1;
    QTest::newRow("easy card") << QList<int>{2} << 2;
    QTest::newRow("hard card over easy card") << QList<int>{2, 4} << 4;
    QTest::newRow("question over card") << QList<int>{5, 3} << 5;
    QTest::newRow("later question over earlier") << QList<int>{15, 16, 17} << 17;
    QTest::newRow("grade over questions") << QList<int>{35, 34, 2} << 35;
    QTest::newRow("higher grade over lower") << QList<int>{35, 38} << 38;
    QTest::newRow("3 over 2, as easy 8 to 10 shows") << QList<int>{35, 36} << 36;
    QTest::newRow("5 over 4") << QList<int>{37, 38} << 38;
    QTest::newRow("end picture over all") << QList<int>{39, 38, 24, 4} << 39;
}

void WindowTests::topMostVisiblePictureShows()
{
    QFETCH(QList<int>, visible);
    QFETCH(int, seen);
    for (int n : visible)
        form->Image(n)->setVisible(true);
    QCOMPARE(topVisiblePicture(*form), seen);
    const QImage onScreen = shown(form.get(), QRect(16, 88, 297, 297));
    const QImage expected = shown(form->Image(seen), form->Image(seen)->rect());
    QCOMPARE(onScreen, expected);
    QVERIFY(!form->Image(seen)->picture().isNull());
}

void WindowTests::resizingMovesNothing()
{
    QHash<QWidget *, QRect> before;
    for (QWidget *w : form->findChildren<QWidget *>())
        before[w] = w->geometry();
    for (QSize size : {QSize(1100, 760), QSize(420, 300), QSize(800, 539)}) {
        form->resize(size);
        QApplication::processEvents();
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            QCOMPARE(it.key()->geometry(), it.value());
        if (size.width() > 800) {
            const QImage area = shown(form.get(), QRect(QPoint(0, 0), size));
            QCOMPARE(colourAt(area, QPoint(1000, 700)), colour::background);
            QCOMPARE(colourAt(area, QPoint(795, 300)), colour::background);
        }
    }
}

// By the time a pupil can click, every picture is decoded and held at the size
// its box draws it, so no click ever waits on a decode.
void WindowTests::everyPictureReadyOnceShown()
{
    QApplication::processEvents();
    // What lies inside the title picture's border in the window, in device
    // pixels: 295 x 295 at ratio 1. The box's outermost device pixels are the
    // first ones met walking in from the window's background, whatever the
    // picture shows; the border is one line width of them. All the boxes lie
    // in the same place.
    const QImage window = renderedWindow(*form);
    const qreal ratio = window.devicePixelRatio();
    const int lineWidth = qMax(1, int(ratio));
    const QRect g = form->Image(1)->geometry();
    auto device = [ratio](qreal x) { return int(x * ratio); };
    const int acrossX = device(g.left() + g.width() / 2.0), acrossY = device(g.top() + g.height() / 2.0);
    auto outermost = [&](QPoint from, QPoint step) {
        const QList<Run> runs = runsFrom(window, from, step, int(10 * ratio));
        return runs.size() > 1 && runs[0].colour == colour::background.rgb() ? runs[1].first : QPoint(-1, -1);
    };
    const QRect covered(QPoint(outermost({device(g.left() - 3), acrossY}, {1, 0}).x(),
                               outermost({acrossX, device(g.top() - 3)}, {0, 1}).y()),
                        QPoint(outermost({device(g.right() + 4), acrossY}, {-1, 0}).x(),
                               outermost({acrossX, device(g.bottom() + 4)}, {0, -1}).y()));
    QVERIFY2(qAbs(covered.width() - 297 * ratio) < 2 && qAbs(covered.height() - 297 * ratio) < 2,
             qPrintable(QString("the box covers %1 x %2 device pixels").arg(covered.width()).arg(covered.height())));
    const QRect inside = covered.adjusted(lineWidth, lineWidth, -lineWidth, -lineWidth);

    for (int n = 1; n <= 39; ++n) {
        const PictureBox *box = form->Image(n);
        QVERIFY2(box->isDecoded(), qPrintable(box->objectName()));
        QCOMPARE(box->picture().devicePixelRatio(), ratio);
        QCOMPARE(box->picture().size(), inside.size());
    }
    // The title picture fills exactly that inside, pixel for pixel.
    QImage held = form->Image(1)->picture().toImage().convertToFormat(QImage::Format_RGB32);
    QImage drawn = window.copy(inside);
    held.setDevicePixelRatio(1);
    drawn.setDevicePixelRatio(1);
    QVERIFY(drawn == held);
}

// The face of a command or option button shows its own colour, flat, in
// every state it can be in; the edge is raised, or sunken while chosen; the
// caption shows in its colour when enabled and greyed when disabled.
void WindowTests::buttonFaces_data()
{
    QTest::addColumn<QString>("clicks"); // from the waiting state
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<bool>("sunken");
    QTest::addColumn<QColor>("caption"); // invalid: greyed

    using namespace colour;
    const QColor black(0, 0, 0), greyed;
    QTest::newRow("Ok, focused") << "" << "Command3" << grey << false << black;
    QTest::newRow("начать, disabled") << "ok" << "Command2" << green << false << greyed;
    QTest::newRow("начать, enabled") << "ok easy" << "Command2" << green << false << black;
    QTest::newRow("оценка, disabled") << "ok" << "Command1" << red << false << greyed;
    QTest::newRow("оценка, enabled") << "ok easy start" + QString(" next").repeated(10) << "Command1" << red << false
                                      << black;
    QTest::newRow("level, disabled") << "" << "Option2" << grey << false << greyed;
    QTest::newRow("level, enabled") << "ok" << "Option2" << grey << false << navy;
    QTest::newRow("level, chosen") << "ok medium" << "Option2" << grey << true << navy;
    QTest::newRow("level, chosen and disabled") << "ok medium start" << "Option2" << grey << true << greyed;
    QTest::newRow("letter, enabled") << "ok easy start" << "Option5" << grey << false << navy;
    QTest::newRow("letter, chosen") << "ok easy start B" << "Option5" << grey << true << navy;
    QTest::newRow("letter, chosen after the end") << "ok easy start" + QString(" D next").repeated(10) << "Option7"
                                                   << grey << true << greyed;
}

void WindowTests::buttonFaces()
{
    QFETCH(QString, clicks);
    QFETCH(QString, name);
    QFETCH(QColor, face);
    QFETCH(bool, sunken);
    QFETCH(QColor, caption);
    QPushButton *button = buttonAfter(clicks, name);
    QVERIFY(button->isVisible());
    const QImage image = shown(button, button->rect());
    const int w = button->width(), h = button->height();
    auto near = [](QColor a, QColor b) {
        return qAbs(a.red() - b.red()) <= 3 && qAbs(a.green() - b.green()) <= 3 && qAbs(a.blue() - b.blue()) <= 3;
    };
    // The face: inside the edge and the focus mark, away from the caption.
    for (QPoint p : {QPoint(6, 6), QPoint(w - 7, 6), QPoint(6, h - 7), QPoint(w - 7, h - 7), QPoint(6, h / 2)})
        QVERIFY2(near(colourAt(image, p), face),
                 qPrintable(QString("(%1,%2) is %3").arg(p.x()).arg(p.y()).arg(colourAt(image, p).name())));
    // The edge: light at the top left when raised, dark when sunken.
    const int light = colourAt(image, QPoint(0, h / 2)).lightness();
    QVERIFY2(sunken ? light < 160 : light > 230, qPrintable(QString("left edge lightness %1").arg(light)));
    // The caption's own colour is on the face only while the button is enabled.
    bool captionInk = false;
    for (int y = h / 4; y < 3 * h / 4; ++y)
        for (int x = w / 4; x < 3 * w / 4; ++x)
            captionInk = captionInk || colourAt(image, QPoint(x, y)) == caption;
    QCOMPARE(captionInk, caption.isValid());
    if (!caption.isValid())
        QVERIFY(!ownEnabled(button) || !button->isEnabled());
}

// A pupil on the keyboard sees which button Enter presses: the focused button
// shows a dotted line in its caption's colour 4 pixels inside its edge, a
// dot every few pixels along each side over the button's own face, and the
// same button without the focus shows none there.
void WindowTests::focusMark_data()
{
    QTest::addColumn<QString>("clicks"); // from the waiting state
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("mark");

    using namespace colour;
    const QColor black(0, 0, 0);
    QTest::newRow("Ok, waiting") << "" << "Command3" << grey << black;
    QTest::newRow("начать") << "ok easy" << "Command2" << green << black;
    QTest::newRow("ввод") << "ok easy start" << "Command2" << green << black;
    QTest::newRow("оценка") << "ok easy start" + QString(" next").repeated(10) << "Command1" << red << black;
    QTest::newRow("level") << "ok" << "Option2" << grey << navy;
    QTest::newRow("letter") << "ok easy start" << "Option5" << grey << navy;
    QTest::newRow("letter, chosen") << "ok easy start B" << "Option5" << grey << navy;
}

void WindowTests::focusMark()
{
    QFETCH(QString, clicks);
    QFETCH(QString, name);
    QFETCH(QColor, face);
    QFETCH(QColor, mark);
    QPushButton *button = buttonAfter(clicks, name);
    QVERIFY(button->isVisible() && button->isEnabled());
    button->setFocus(Qt::TabFocusReason);
    QVERIFY(button->hasFocus());
    const QImage focused = shown(button, button->rect());
    button->clearFocus();
    QVERIFY(!button->hasFocus());
    const QImage unfocused = shown(button, button->rect());

    // The ring one pixel wide 4 pixels inside the edge, in the device pixels
    // it touches, short of the corners.
    const qreal ratio = focused.devicePixelRatio();
    const qreal w = button->width(), h = button->height();
    const struct {
        const char *name;
        QRectF band; // in the button's own pixels
    } sides[] = {
        {"top", {6, 4, w - 12, 1}},
        {"bottom", {6, h - 5, w - 12, 1}},
        {"left", {4, 6, 1, h - 12}},
        {"right", {w - 5, 6, 1, h - 12}},
    };
    for (const auto &side : sides) {
        const QRect band = QRectF(side.band.topLeft() * ratio, side.band.size() * ratio).toAlignedRect();
        const MarkSide walked = walkMarkSide(focused, unfocused, band, mark.rgb(), face.rgb());
        const QString where = QString("%1 side at ratio %2").arg(side.name).arg(ratio);
        // Without the focus: no mark, and the caption in a few steps at the most.
        QVERIFY2(walked.clear >= walked.steps * 3 / 4,
                 qPrintable(QString("without the focus, %1: %2 of %3 steps show more than the face, the first %4")
                                .arg(where).arg(walked.steps - walked.clear).arg(walked.steps).arg(walked.covered)));
        QVERIFY2(walked.stray.isEmpty(),
                 qPrintable(QString("focused, %1: %2 where the mark lies").arg(where, walked.stray)));
        // A dot every 3 pixels: fewer is no mark, or a solid line.
        const int wanted = int(walked.clear / (4 * ratio));
        QVERIFY2(walked.dots >= wanted, qPrintable(QString("focused, %1: %2 dots of %3, at least %4 due")
                                                       .arg(where).arg(walked.dots).arg(mark.name()).arg(wanted)));
    }
}

// Each frame draws a classic etched line, dark grey with white just below
// and right of it, visible on the window's dark background, at the height of
// its caption's middle. The caption, at the left, breaks the line with a gap
// either side; it is in the frame's text colour and font when the frame is
// enabled and greyed when not. Inside the line the frame shows its own
// background colour, exactly.
void WindowTests::frameLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clicks"); // from the waiting state
    QTest::addColumn<bool>("enabled");
    QTest::newRow("level frame, disabled") << "Frame1" << "" << false;
    QTest::newRow("level frame, enabled") << "Frame1" << "ok" << true;
    QTest::newRow("question frame, disabled") << "Frame2" << "ok" << false;
    QTest::newRow("question frame, enabled") << "Frame2" << "ok easy start" << true;
    QTest::newRow("answer frame, disabled") << "Frame3" << "" << false;
    QTest::newRow("answer frame, enabled") << "Frame3" << "ok easy start A" << true;
}

void WindowTests::frameLines()
{
    QFETCH(QString, name);
    QFETCH(QString, clicks);
    QFETCH(bool, enabled);
    play(*form, clicks);
    auto *frame = qobject_cast<QGroupBox *>(control(name));
    QCOMPARE(frame->isEnabled(), enabled);
    const QImage image = shown(frame, frame->rect());
    const qreal ratio = image.devicePixelRatio();
    const int lineWidth = qMax(1, int(ratio));
    const QColor darkGrey = frame->palette().color(QPalette::Active, QPalette::Dark);
    QVERIFY2(darkGrey.saturation() == 0 && darkGrey.lightness() > 96 && darkGrey.lightness() < 192,
             qPrintable(darkGrey.name()));
    const QRgb dark = darkGrey.rgb(), white = qRgb(255, 255, 255);
    QCOMPARE(frame->palette().color(QPalette::Active, QPalette::Light).rgb(), white);
    const QRgb background = colour::background.rgb(), red = colour::red.rgb();
    const QRgb grey = frame->palette().color(QPalette::Disabled, QPalette::WindowText).rgb();
    auto at = [&](int x, int y) { return image.pixel(x, y); };
    auto onLine = [&](int x, int y) { return at(x, y) == dark || at(x, y) == white; };
    // Dark grey for one line width, then white for one, from (x, y) along step.
    auto etched = [&](int x, int y, QPoint step) {
        for (int i = 0; i < 2 * lineWidth; ++i, x += step.x(), y += step.y())
            if (at(x, y) != (i < lineWidth ? dark : white))
                return false;
        return true;
    };

    // The caption: whatever is neither background nor line above the controls.
    int controlsTop = frame->height();
    QList<QRect> controls; // in device pixels, with a device pixel to spare
    for (QWidget *child : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        controlsTop = qMin(controlsTop, child->y());
        const QRectF g = child->geometry();
        controls << QRectF(g.topLeft() * ratio, g.size() * ratio).toAlignedRect().adjusted(-1, -1, 1, 1);
    }
    QRect caption;
    bool frameTextColour = false, greyed = false;
    for (int y = 0; y < int(controlsTop * ratio); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (at(x, y) != background && !onLine(x, y)) {
                caption |= QRect(x, y, 1, 1);
                frameTextColour = frameTextColour || at(x, y) == red;
                greyed = greyed || at(x, y) == grey;
            }
    QVERIFY(!caption.isEmpty());
    QCOMPARE(frameTextColour, enabled);
    QCOMPARE(greyed, !enabled);
    const QFontMetrics metrics(frame->font());
    const int advance = metrics.horizontalAdvance(frame->title());
    QVERIFY2(qAbs(caption.width() / ratio - advance) <= 3, qPrintable(QString("caption %1 wide").arg(caption.width())));
    for (int y = caption.top(); y <= caption.bottom(); ++y)
        for (int x = caption.left(); x <= caption.right(); ++x)
            QVERIFY2(!onLine(x, y), qPrintable(QString("line at (%1,%2), in the caption").arg(x).arg(y)));

    // The top edge: through the caption's middle (its letters' middle, give or
    // take a quarter of its height), left and right of it, with a gap.
    int line = 0;
    const int rightOfCaption = caption.right() + int(4 * ratio);
    while (line < caption.bottom() && at(rightOfCaption, line) != dark)
        ++line;
    QVERIFY2(qAbs(line - caption.center().y()) <= metrics.height() / 4.0 * ratio,
             qPrintable(QString("line at %1, caption from %2 to %3").arg(line).arg(caption.top()).arg(caption.bottom())));
    for (int x = rightOfCaption; x < image.width() - 2 * lineWidth; ++x)
        QVERIFY2(etched(x, line, {0, 1}), qPrintable(QString("no line at x %1").arg(x)));
    for (int x = 2 * lineWidth; x < caption.left() - int(4 * ratio); ++x)
        QVERIFY2(etched(x, line, {0, 1}), qPrintable(QString("no line at x %1").arg(x)));
    QVERIFY(!onLine(caption.left() - 1, line));
    QVERIFY(!onLine(caption.right() + 1, line));
    // The other three edges, the white outermost on the bottom and right.
    const int midX = image.width() / 2, midY = (line + image.height()) / 2;
    QVERIFY(etched(0, midY, {1, 0}));
    QVERIFY(etched(image.width() - 2 * lineWidth, midY, {1, 0}));
    QVERIFY(etched(midX, image.height() - 2 * lineWidth, {0, 1}));

    // Inside the line, around the caption and the controls: the frame's own background.
    const QRect inside(QPoint(2 * lineWidth, line + 2 * lineWidth),
                       QPoint(image.width() - 2 * lineWidth - 1, image.height() - 2 * lineWidth - 1));
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QPoint p(x, y);
            if (caption.adjusted(-1, -1, 1, 1).contains(p)
                || std::any_of(controls.cbegin(), controls.cend(), [p](const QRect &r) { return r.contains(p); }))
                continue;
            QVERIFY2(at(x, y) == background,
                     qPrintable(QString("(%1,%2) is %3").arg(x).arg(y).arg(QColor(at(x, y)).name())));
        }

    // The same line where the frame lies in the window, wherever inside a
    // device pixel the frame starts. Walking in from the window's
    // background, level with the middle of each side: dark grey then white
    // from the left and the top, white then dark grey from the right and the
    // bottom, one line width each, then the frame's background. Where a side
    // lies, the line's outermost pixel is within a device pixel of it.
    const QImage window = renderedWindow(*form);
    const QRect g(frame->mapTo(form.get(), QPoint(0, 0)), frame->size());
    const qreal acrossX = g.left() + g.width() / 2.0, acrossY = g.top() + g.height() / 2.0;
    const qreal nearRight = g.right() - 10.0; // right of the caption
    struct Side {
        const char *name;
        QPointF start;  // three layout pixels outside, or the window's edge
        QPoint step;    // device pixels inwards
        QRgb outer, inner;
        qreal edge;     // where the side lies, in device pixels along the walk; < 0: not checked
    };
    const Side sides[] = {
        {"left", {g.left() - 3.0, acrossY}, {1, 0}, dark, white, g.left() * ratio},
        {"right", {g.right() + 4.0, acrossY}, {-1, 0}, white, dark, (g.right() + 1) * ratio - 1},
        {"top", {nearRight, qMax(0.0, g.top() - 3.0)}, {0, 1}, dark, white, -1}, // at the caption's height
        {"bottom", {acrossX, g.bottom() + 4.0}, {0, -1}, white, dark, (g.bottom() + 1) * ratio - 1},
    };
    for (const Side &side : sides) {
        const QPoint start(int(side.start.x() * ratio), int(side.start.y() * ratio));
        const QList<Run> runs = runsFrom(window, start, side.step, int(40 * ratio));
        const QString where = QString("%1 side in the window at ratio %2").arg(side.name).arg(ratio);
        auto describe = [&runs] {
            QStringList parts;
            for (const Run &run : runs)
                parts << QString("%1 x%2").arg(QColor(run.colour).name()).arg(run.length);
            return parts.join(", ");
        };
        QVERIFY2(runs.size() >= 4 && runs[0].colour == background && runs[1].colour == side.outer
                     && runs[1].length == lineWidth && runs[2].colour == side.inner
                     && runs[2].length == lineWidth && runs[3].colour == background,
                 qPrintable(where + ": " + describe()));
        if (side.edge >= 0) {
            const QPoint first = runs[1].first;
            const int along = side.step.x() ? first.x() : first.y();
            QVERIFY2(qAbs(along - side.edge) < 1,
                     qPrintable(QString("%1: the line at %2, the side at %3").arg(where).arg(along).arg(side.edge)));
        }
    }
}

// The window in the states the pupil sees, from the waiting state on.
void WindowTests::windowStates()
{
    QTest::addColumn<QString>("clicks");
    const QString easy = rightLetters(Level::Easy);
    const QChar wrongSecond = QChar('A' + (easy[1].toLatin1() - 'A' + 1) % 4);
    QTest::newRow("waiting") << "";
    QTest::newRow("asking, two indicators") << "ok hard start A next";
    QTest::newRow("asking, a right and a wrong answer")
        << QString("ok easy start %1 next %2 next").arg(easy[0]).arg(wrongSecond);
    QTest::newRow("asking the last question") << "ok medium start" + QString(" next").repeated(9);
    QTest::newRow("graded") << "ok easy start" + QString(" B next").repeated(10) + " grade";
}

// Rendered over a colour it never uses, the window leaves none of it: every
// device pixel of every control is painted, at the screen's pixel ratio.
void WindowTests::everyDevicePixelPainted()
{
    QFETCH(QString, clicks);
    play(*form, clicks);
    const QImage image = renderedWindow(*form);
    QList<QPoint> unpainted;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == kUnusedColour)
                unpainted << QPoint(x, y);
    QVERIFY2(unpainted.isEmpty(), qPrintable(QString("%1 device pixels unpainted at ratio %2, the first at (%3,%4)")
                                                 .arg(unpainted.size()).arg(image.devicePixelRatio())
                                                 .arg(unpainted.value(0).x()).arg(unpainted.value(0).y())));
}

// Every bordered label and image box shown has its thin black border equally
// wide on all four sides, one layout pixel made whole device pixels, and
// nothing of its own outside it: where no other control lies next to it, the
// device pixel just outside the border shows its container's background.
void WindowTests::thinBordersEvenAtAnyRatio()
{
    QFETCH(QString, clicks);
    play(*form, clicks);
    const QImage image = renderedWindow(*form);
    const qreal ratio = image.devicePixelRatio();
    const int width = qMax(1, int(ratio));
    const int reach = 6 * int(std::ceil(ratio)) + 4; // from 3 layout pixels outside to well inside
    auto device = [ratio](qreal x) { return int(x * ratio); };

    int checked = 0;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisible() || !(qobject_cast<BoxLabel *>(w) || qobject_cast<PictureBox *>(w)))
            continue;
        const QRect g(w->mapTo(form.get(), QPoint(0, 0)), w->size());
        const qreal midX = g.left() + g.width() / 2.0, midY = g.top() + g.height() / 2.0;
        struct Side {
            const char *name;
            QPointF start;   // three layout pixels outside, level with the middle
            QPoint step;     // device pixels inwards
            QPoint justOut;  // the layout pixel just outside, in the container
        };
        const Side sides[] = {
            {"left", {g.left() - 3.0, midY}, {1, 0}, {w->x() - 1, w->y() + w->height() / 2}},
            {"right", {g.right() + 4.0, midY}, {-1, 0}, {w->x() + w->width(), w->y() + w->height() / 2}},
            {"top", {midX, g.top() - 3.0}, {0, 1}, {w->x() + w->width() / 2, w->y() - 1}},
            {"bottom", {midX, g.bottom() + 4.0}, {0, -1}, {w->x() + w->width() / 2, w->y() + w->height()}},
        };
        const QColor background = w->parentWidget()->palette().color(QPalette::Window);
        for (const Side &side : sides) {
            const BlackRun run =
                blackRunFrom(image, QPoint(device(side.start.x()), device(side.start.y())), side.step, reach);
            const QString where = QString("%1, %2 side, at ratio %3").arg(w->objectName(), side.name).arg(ratio);
            QVERIFY2(run.width == width, qPrintable(QString("%1: border %2 device pixels wide, not %3")
                                                        .arg(where).arg(run.width).arg(width)));
            bool nextToAnother = false;
            for (QWidget *other : w->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                if (other != w && other->isVisible() && other->geometry().contains(side.justOut))
                    nextToAnother = true;
            if (!nextToAnother)
                QVERIFY2(run.before.rgb() == background.rgb(),
                         qPrintable(QString("%1: %2 just outside the border").arg(where, run.before.name())));
        }
        ++checked;
    }
    QVERIFY(checked >= 6); // the five text boxes and the picture, at the least
}

// Moved to a screen of another pixel ratio, the window decodes every picture
// again for it, shown or hidden, in answer to the move.
void WindowTests::picturesFollowTheScreenRatio()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Qt's ratios differ in their last digits: 1.1 for the screen, 1.09999 for the window.
    auto sameRatio = [](qreal a, qreal b) { return qAbs(a - b) < 0.001; };
    QScreen *other = nullptr;
    for (QScreen *s : screens)
        if (!sameRatio(s->devicePixelRatio(), form->devicePixelRatioF()))
            other = s;
    if (!other)
        QSKIP("needs a second screen of another pixel ratio (tests/two_screens.json)");
    QList<qint64> before;
    for (int n = 1; n <= 39; ++n)
        before << form->Image(n)->picture().cacheKey();
    form->windowHandle()->setScreen(other);
    QVERIFY2(sameRatio(form->devicePixelRatioF(), other->devicePixelRatio()), qPrintable(
        QString("the window at %1, its screen at %2").arg(form->devicePixelRatioF()).arg(other->devicePixelRatio())));
    for (int n = 1; n <= 39; ++n) {
        const PictureBox *box = form->Image(n);
        QVERIFY2(box->isDecoded(), qPrintable(box->objectName()));
        QVERIFY(sameRatio(box->picture().devicePixelRatio(), other->devicePixelRatio()));
        QVERIFY(box->picture().cacheKey() != before[n - 1]);
    }
}

// A whole attempt of clicks decodes no picture: each is held from the start.
void WindowTests::clicksDecodeNothing()
{
    QApplication::processEvents();
    QList<qint64> before;
    for (int n = 1; n <= 39; ++n)
        before << form->Image(n)->picture().cacheKey();
    play(*form, "ok hard start" + QString(" C next").repeated(10) + " grade ok");
    for (int n = 1; n <= 39; ++n)
        QCOMPARE(form->Image(n)->picture().cacheKey(), before[n - 1]);
}

QTEST_MAIN(WindowTests)
#include "window_tests.moc"
