// A careless pupil: random clicks anywhere (on hidden and disabled controls
// too), Tab, Shift+Tab, Space, Return, keypad Enter (now and then held),
// arrow keys and resizes, from a fixed seed, through the press filter the
// program installs. The events come quickly after each other or slowly, on
// a clock of the test's own, so that a run is the same every time. After
// every event the window must be in one of the states an attempt passes
// through, reached by a legal step, with its counters and scores in range.
//
// Usage: stress_tests [EVENTS [SEED]]
#include "press_filter.h"
#include "window_fixture.h"

#include <QRandomGenerator>

#include <cstdio>

namespace {

enum class Phase { Waiting, LevelChoice, Ready, Asking, Finished, Graded };

struct Snapshot {
    Phase phase = Phase::Waiting;
    Level level = Level::Easy; // the played or chosen level, where there is one
    int k = 0;                 // question on show while asking
    int score = 0;             // of the played level
    int coloured = 0;          // indicators green or red
};

const char *const kPhaseNames[] = {"waiting", "level choice", "ready", "asking", "finished", "graded"};
const char *const kLevelNames[] = {"easy", "medium", "hard"};
QString nameOf(Phase p) { return kPhaseNames[int(p)]; }

// What every phase is checked against, read off the window once.
struct WindowReading {
    int step = 0;                                  // counter of the played or chosen level
    bool levelChoiceOn = false, answersOn = false; // each frame with its options; else both off
    int checkedLevels = 0, checkedLetters = 0;
    bool textsEmpty = true;                        // the question and its four answers
    int shownIndicators = 0, coloured = 0, greens = 0;
    int top = 0; // the picture on show
    QString caption;
    bool c1v = false, c1e = false, c2v = false, c2e = false, c3v = false, c3e = false; // Command1..3
};

// The counters and scores: in range, and naming one level at the most.
QString checkCounters(const AttemptState &s, Snapshot &out)
{
    for (Level l : kLevels) {
        if (s.step(l) < 0 || s.step(l) > 11)
            return "a counter left 0 to 11";
        if (s.score(l) < 0 || s.score(l) > 10)
            return "a score left 0 to 10";
    }
    int levelsInPlay = 0;
    for (Level l : kLevels)
        if (s.step(l) != 0 || s.score(l) != 0) {
            ++levelsInPlay;
            out.level = l;
        }
    return levelsInPlay > 1 ? "two levels have a counter or score" : QString();
}

// Reads the controls into `reading`, checking what holds in every phase: frames
// and their options agree, one option a group, indicators shown 1 to k in
// their three colours.
QString readWindow(const Form1 &f, WindowReading &reading)
{
    auto vis = [](const QWidget *w) { return ownVisible(w); };
    auto en = [](const QWidget *w) { return ownEnabled(w); };
    reading.levelChoiceOn = en(f.Frame(1)) && en(f.Option(1)) && en(f.Option(2)) && en(f.Option(3));
    const bool levelChoiceOff = !en(f.Frame(1)) && !en(f.Option(1)) && !en(f.Option(2)) && !en(f.Option(3));
    bool answersOn = en(f.Frame(2)) && en(f.Frame(3)), answersOff = !en(f.Frame(2)) && !en(f.Frame(3));
    for (int n = 4; n <= 7; ++n) {
        answersOn = answersOn && en(f.Option(n));
        answersOff = answersOff && !en(f.Option(n));
    }
    reading.answersOn = answersOn;
    if (!(reading.levelChoiceOn || levelChoiceOff) || !(answersOn || answersOff))
        return "a frame and its options disagree";
    for (int n = 1; n <= 3; ++n)
        reading.checkedLevels += f.Option(n)->isChecked();
    for (int n = 4; n <= 7; ++n)
        reading.checkedLetters += f.Option(n)->isChecked();
    if (reading.checkedLevels > 1 || reading.checkedLetters > 1)
        return "two options of one group are chosen";

    for (int n = 1; n <= 5; ++n)
        reading.textsEmpty = reading.textsEmpty && f.Label(n)->text().isEmpty();
    for (int k = 1; k <= 10; ++k) {
        const QColor c = indicatorColour(f, k);
        if (c != colour::grey && c != colour::green && c != colour::red)
            return "an indicator has a foreign colour";
        if (vis(f.Label(k + 5))) {
            if (reading.shownIndicators != k - 1)
                return "the shown indicators are not 1 to k";
            ++reading.shownIndicators;
        }
        reading.coloured += c != colour::grey;
        reading.greens += c == colour::green;
    }
    reading.top = topVisiblePicture(f);
    reading.caption = f.Command(2)->text();
    reading.c1v = vis(f.Command(1)), reading.c1e = en(f.Command(1));
    reading.c2v = vis(f.Command(2)), reading.c2e = en(f.Command(2));
    reading.c3v = vis(f.Command(3)), reading.c3e = en(f.Command(3));
    return {};
}

// Ok shown: waiting for the first attempt, or one graded.
QString classifyOkShown(const Form1 &f, const WindowReading &reading, Snapshot &out)
{
    if (reading.c1v || reading.c2v || reading.c2e || reading.levelChoiceOn || reading.answersOn || !reading.textsEmpty
        || reading.shownIndicators || reading.coloured || reading.step != 0)
        return "Ok is shown beside a state that is not waiting or graded";
    if (reading.caption == QString("начать")) {
        out.phase = Phase::Waiting;
        if (reading.top != 1 || reading.c1e || out.score != 0 || reading.checkedLevels || reading.checkedLetters)
            return "waiting state broken";
        return {};
    }
    out.phase = Phase::Graded;
    if (reading.caption != QString("ввод"))
        return "graded with a wrong caption";
    const int expectedTop = out.level == Level::Easy ? (out.score >= 8 ? 36 : 35)
                            : out.level == Level::Medium ? (out.score >= 8 ? 37 : out.score >= 5 ? 36 : 35)
                            : (out.score >= 9 ? 38 : out.score >= 7 ? 37 : out.score >= 4 ? 36 : 35);
    if (reading.top != expectedTop || !ownVisible(f.Image(35)))
        return QString("graded shows Image%1, not Image%2").arg(reading.top).arg(expectedTop);
    for (int n = 2; n <= 34; ++n)
        if (ownVisible(f.Image(n)))
            return "a card or question picture survives grading";
    return {};
}

// The level buttons on: choosing a level, or one chosen and ready to start.
QString classifyLevelChoice(const Form1 &f, const WindowReading &reading, Snapshot &out)
{
    if (reading.c1e || reading.answersOn || !reading.textsEmpty || reading.shownIndicators || reading.coloured || reading.step != 0
        || reading.caption != "начать")
        return "level choice broken";
    for (Level l : kLevels)
        if (f.state().step(l) != 0 || f.state().score(l) != 0)
            return "level choice with a counter or score";
    if (!reading.c2e) {
        out.phase = Phase::LevelChoice;
        return reading.top == 1 ? QString() : "level choice shows a picture";
    }
    out.phase = Phase::Ready;
    if (reading.checkedLevels != 1)
        return "ready without a chosen level";
    for (int n = 1; n <= 3; ++n)
        if (f.Option(n)->isChecked())
            out.level = kLevels[n - 1];
    return reading.top == 2 + int(out.level) ? QString() : "ready shows the wrong card";
}

// A level in play: asking its questions, or all ten answered.
QString classifyPlaying(const Form1 &f, const WindowReading &reading, Snapshot &out)
{
    if (reading.checkedLevels != 1 || !f.Option(expected_roles::levelOption(out.level))->isChecked())
        return "playing a level that is not chosen";
    if (reading.caption != QString("ввод"))
        return "playing with a wrong caption";
    if (out.score != reading.greens)
        return "the score is not the number of green indicators";
    const int step = reading.step;
    if (reading.answersOn) {
        out.phase = Phase::Asking;
        out.k = step;
        if (reading.c1e || !reading.c2e || step < 1 || step > 10 || reading.shownIndicators != step
            || reading.coloured != step - 1)
            return "asking state broken";
        if (reading.top != expected_roles::firstIllustration(out.level) + step - 1)
            return "asking shows the wrong picture";
        const ExpectedQuestion &q = expectedQuestion(out.level, step);
        if (f.Label(1)->text() != QString::fromUtf8(q.prompt) || f.Label(5)->text() != QString::fromUtf8(q.answers[3]))
            return "asking shows the wrong texts";
        return {};
    }
    out.phase = Phase::Finished;
    if (!reading.c1e || reading.c2e || step != 11 || reading.shownIndicators != 10 || reading.coloured != 10 || !reading.textsEmpty
        || reading.top != 39)
        return "finished state broken";
    return {};
}

// Checks the window against the state table and says which state it is in.
// Returns an empty string when all holds, else what is wrong.
QString classify(const Form1 &f, Snapshot &out)
{
    WindowReading reading;
    QString problem = checkCounters(f.state(), out);
    if (problem.isEmpty())
        problem = readWindow(f, reading);
    if (!problem.isEmpty())
        return problem;
    reading.step = f.state().step(out.level);
    out.score = f.state().score(out.level);
    out.coloured = reading.coloured;
    if (!reading.c3e)
        return "Ok disabled";
    if (reading.c3v)
        return classifyOkShown(f, reading, out);
    if (!reading.c1v || !reading.c2v)
        return "Ok hidden but the test buttons not shown";
    if (reading.levelChoiceOn)
        return classifyLevelChoice(f, reading, out);
    return classifyPlaying(f, reading, out);
}

bool legalStep(const Snapshot &a, const Snapshot &b)
{
    if (b.coloured > a.coloured + 1 || b.score > a.score + 1)
        return false; // at most one question judged per event
    switch (a.phase) {
    case Phase::Waiting: return b.phase == Phase::Waiting || b.phase == Phase::LevelChoice;
    case Phase::LevelChoice: return b.phase == Phase::LevelChoice || b.phase == Phase::Ready;
    case Phase::Ready:
        return b.phase == Phase::Ready || (b.phase == Phase::Asking && b.k == 1 && b.level == a.level);
    case Phase::Asking:
        return b.level == a.level
               && ((b.phase == Phase::Asking && (b.k == a.k || b.k == a.k + 1))
                   || (b.phase == Phase::Finished && a.k == 10));
    case Phase::Finished:
        // Grading keeps the score; with none scored, no counter or score names the level any more.
        return (b.phase == Phase::Finished && b.level == a.level)
               || (b.phase == Phase::Graded && b.score == a.score && (b.level == a.level || b.score == 0));
    case Phase::Graded: return b.phase == Phase::Graded || b.phase == Phase::LevelChoice;
    }
    return false;
}

// What a run has seen: the phases it reached and the attempts it graded, by
// level. A run that missed any of them has not tested what it claims to.
struct Coverage {
    bool reached[6] = {};
    int graded[3] = {};

    void note(const Snapshot &before, const Snapshot &after)
    {
        reached[int(after.phase)] = true;
        if (before.phase == Phase::Finished && after.phase == Phase::Graded)
            ++graded[int(before.level)];
    }
    int attempts() const { return graded[0] + graded[1] + graded[2]; }
    // Empty when it has seen everything.
    QString missing() const
    {
        QStringList phases, levels, parts;
        for (int p = 0; p < 6; ++p)
            if (!reached[p])
                phases << kPhaseNames[p];
        for (int l = 0; l < 3; ++l)
            if (!graded[l])
                levels << kLevelNames[l];
        if (!phases.isEmpty())
            parts << "never reached " + phases.join(", ");
        if (!levels.isEmpty())
            parts << "never graded " + levels.join(", ");
        return parts.join("; ");
    }
};

// Sends the pupil's clicks and keys to the window as Qt delivers them, with
// timestamps from the pupil's own clock: now quick on the event before
// (within the double-click interval), now slow.
class Pupil
{
public:
    Pupil(QWindow *window, QRandomGenerator &random) : window_(window), random_(random) {}

    void click(QPoint at)
    {
        pause();
        mouse(QEvent::MouseButtonPress, at);
        time_ += 40;
        mouse(QEvent::MouseButtonRelease, at);
    }
    // Held keys repeat as X sends them with XKB's detectable auto-repeat:
    // presses alone until the release.
    void key(Qt::Key key, int repeats)
    {
        pause();
        for (int r = 0; r <= repeats; ++r) {
            send(QEvent::KeyPress, key);
            time_ += r ? 40 : 500;
        }
        send(QEvent::KeyRelease, key);
    }

private:
    void pause() { time_ += random_.bounded(2) ? 20 + random_.bounded(380) : 400 + random_.bounded(1600); }
    void mouse(QEvent::Type type, QPoint at)
    {
        const QPointF local(at), global(window_->mapToGlobal(at));
        const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent event(type, local, local, global, Qt::LeftButton, held, Qt::NoModifier);
        event.setTimestamp(time_);
        QCoreApplication::sendEvent(window_, &event);
    }
    void send(QEvent::Type type, Qt::Key key)
    {
        const Qt::KeyboardModifiers modifiers = key == Qt::Key_Backtab ? Qt::ShiftModifier
                                                : key == Qt::Key_Enter ? Qt::KeypadModifier
                                                                       : Qt::NoModifier;
        QKeyEvent event(type, key, modifiers);
        event.setTimestamp(time_);
        QCoreApplication::sendEvent(window_, &event);
    }

    QWindow *window_;
    QRandomGenerator &random_;
    quint64 time_ = 0;
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useWindowLook();
    PressFilter oneClickAPress; // as the program has it
    const qint64 events = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100000;
    const quint32 seed = argc > 2 ? QByteArray(argv[2]).toUInt() : 20261214u;
    QRandomGenerator random(seed);

    auto form = startWindow();
    Pupil pupil(form->windowHandle(), random);
    Snapshot before;
    QString problem = classify(*form, before);
    QList<QWidget *> controls = form->findChildren<QWidget *>();
    Coverage seen;
    seen.note(before, before);
    for (qint64 i = 0; i < events && problem.isEmpty(); ++i) {
        QString event;
        const int kind = random.bounded(100);
        if (kind < 70) {
            // Mostly on a control's face, hidden or not; sometimes anywhere.
            QPoint p(-1, -1);
            if (kind < 55) {
                QWidget *c = controls[random.bounded(int(controls.size()))];
                p = c->mapTo(form.get(), QPoint(random.bounded(c->width()), random.bounded(c->height())));
                event = QString("click on %1 at (%2,%3)").arg(c->objectName()).arg(p.x()).arg(p.y());
            }
            if (!form->rect().contains(p)) { // anywhere, or the control is cut off by a small window
                p = QPoint(random.bounded(form->width()), random.bounded(form->height()));
                event = QString("click at (%1,%2)").arg(p.x()).arg(p.y());
            }
            pupil.click(p);
        } else if (kind < 97) {
            static const Qt::Key keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return,
                                           Qt::Key_Enter, Qt::Key_Left,   Qt::Key_Right, Qt::Key_Up,
                                           Qt::Key_Down};
            const Qt::Key key = keys[random.bounded(int(std::size(keys)))];
            // Now and then held.
            const int repeats = random.bounded(4) == 0 ? 1 + random.bounded(3) : 0;
            event = QString("key %1%2 on %3").arg(int(key), 0, 16).arg(repeats ? " held" : "").arg(
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("nothing"));
            pupil.key(key, repeats);
        } else {
            const QSize size(300 + random.bounded(900), 200 + random.bounded(700));
            event = QString("resize to %1x%2").arg(size.width()).arg(size.height());
            form->resize(size);
        }
        if (i % 64 == 0)
            QApplication::processEvents(); // let it paint now and then

        Snapshot after;
        problem = classify(*form, after);
        if (problem.isEmpty() && !legalStep(before, after))
            problem = QString("illegal step from %1 (question %2) to %3 (question %4)")
                          .arg(nameOf(before.phase)).arg(before.k).arg(nameOf(after.phase)).arg(after.k);
        seen.note(before, after);
        if (!problem.isEmpty())
            std::fprintf(stderr, "FAIL: seed %u, event %lld (%s): %s\n", seed, i, qPrintable(event),
                         qPrintable(problem));
        before = after;
    }
    if (problem.isEmpty() && !seen.missing().isEmpty()) {
        problem = seen.missing();
        std::fprintf(stderr, "FAIL: seed %u, %lld events: %s; a run must reach every state and grade each level\n",
                     seed, events, qPrintable(problem));
    }
    const bool passed = problem.isEmpty();
    std::printf("stress: %lld random events, seed %u, %d attempts graded (%d easy, %d medium, %d hard)\n", events,
                seed, seen.attempts(), seen.graded[0], seen.graded[1], seen.graded[2]);
    std::printf("%d passed, %d failed\n", passed ? 1 : 0, passed ? 0 : 1);
    return passed ? 0 : 1;
}
