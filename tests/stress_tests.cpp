// A careless pupil: random clicks anywhere (on hidden and disabled controls
// too), Tab, Shift+Tab, Space, arrow keys and resizes, from a fixed seed. After
// every event the window must be in one of the states an attempt passes
// through, reached by a legal step, with its counters and scores in range.
//
// Usage: stress_tests [EVENTS [SEED]]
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

// Checks the window against the state table and says which state it is in.
// Returns an empty string when all holds, else what is wrong.
QString classify(const Form1 &f, Snapshot &out)
{
    const AttemptState &s = f.state();
    for (Level l : kLevels) {
        if (stepOf(s, l) < 0 || stepOf(s, l) > 11)
            return "a counter left 0 to 11";
        if (scoreOf(s, l) < 0 || scoreOf(s, l) > 10)
            return "a score left 0 to 10";
    }
    int levelsInPlay = 0;
    for (Level l : kLevels)
        if (stepOf(s, l) != 0 || scoreOf(s, l) != 0) {
            ++levelsInPlay;
            out.level = l;
        }
    if (levelsInPlay > 1)
        return "two levels have a counter or score";

    auto vis = [](const QWidget *w) { return ownVisible(w); };
    auto en = [](const QWidget *w) { return ownEnabled(w); };
    const bool levelChoiceOn = en(f.Frame(1)) && en(f.Option(1)) && en(f.Option(2)) && en(f.Option(3));
    const bool levelChoiceOff = !en(f.Frame(1)) && !en(f.Option(1)) && !en(f.Option(2)) && !en(f.Option(3));
    bool answersOn = en(f.Frame(2)) && en(f.Frame(3)), answersOff = !en(f.Frame(2)) && !en(f.Frame(3));
    for (int n = 4; n <= 7; ++n) {
        answersOn = answersOn && en(f.Option(n));
        answersOff = answersOff && !en(f.Option(n));
    }
    if (!(levelChoiceOn || levelChoiceOff) || !(answersOn || answersOff))
        return "a frame and its options disagree";
    int checkedLevels = 0;
    for (int n = 1; n <= 3; ++n)
        checkedLevels += f.Option(n)->isChecked();
    int checkedLetters = 0;
    for (int n = 4; n <= 7; ++n)
        checkedLetters += f.Option(n)->isChecked();
    if (checkedLevels > 1 || checkedLetters > 1)
        return "two options of one group are chosen";

    bool textsEmpty = true;
    for (int n = 1; n <= 5; ++n)
        textsEmpty = textsEmpty && f.Label(n)->text().isEmpty();
    int shownIndicators = 0, coloured = 0, greens = 0;
    for (int k = 1; k <= 10; ++k) {
        const QColor c = indicatorColour(f, k);
        if (c != colour::grey && c != colour::green && c != colour::red)
            return "an indicator has a foreign colour";
        if (vis(f.Label(k + 5))) {
            if (shownIndicators != k - 1)
                return "the shown indicators are not 1 to k";
            ++shownIndicators;
        }
        coloured += c != colour::grey;
        greens += c == colour::green;
    }
    const int top = topVisiblePicture(f);
    const QString caption = f.Command(2)->text();
    const bool c1v = vis(f.Command(1)), c1e = en(f.Command(1)), c2v = vis(f.Command(2)), c2e = en(f.Command(2)),
               c3v = vis(f.Command(3)), c3e = en(f.Command(3));
    const int step = stepOf(s, out.level);
    out.score = scoreOf(s, out.level);
    out.coloured = coloured;
    if (!c3e)
        return "Ok disabled";

    if (c3v) { // waiting or graded
        if (c1v || c2v || c2e || !levelChoiceOff || !answersOff || !textsEmpty || shownIndicators || coloured
            || step != 0)
            return "Ok is shown beside a state that is not waiting or graded";
        if (caption == QString("начать")) {
            out.phase = Phase::Waiting;
            if (top != 1 || c1e || out.score != 0 || checkedLevels || checkedLetters)
                return "waiting state broken";
            return {};
        }
        out.phase = Phase::Graded;
        if (caption != QString("ввод"))
            return "graded with a wrong caption";
        const int expectedTop = out.level == Level::Easy ? (out.score >= 8 ? 36 : 35)
                                : out.level == Level::Medium ? (out.score >= 8 ? 37 : out.score >= 5 ? 36 : 35)
                                : (out.score >= 9 ? 38 : out.score >= 7 ? 37 : out.score >= 4 ? 36 : 35);
        if (top != expectedTop || !vis(f.Image(35)))
            return QString("graded shows Image%1, not Image%2").arg(top).arg(expectedTop);
        for (int n = 2; n <= 34; ++n)
            if (vis(f.Image(n)))
                return "a card or question picture survives grading";
        return {};
    }
    if (!c1v || !c2v)
        return "Ok hidden but the test buttons not shown";
    if (levelChoiceOn) { // level choice or ready
        if (c1e || !answersOff || !textsEmpty || shownIndicators || coloured || step != 0 || caption != "начать")
            return "level choice broken";
        for (Level l : kLevels)
            if (stepOf(s, l) != 0 || scoreOf(s, l) != 0)
                return "level choice with a counter or score";
        if (!c2e) {
            out.phase = Phase::LevelChoice;
            return top == 1 ? QString() : "level choice shows a picture";
        }
        out.phase = Phase::Ready;
        if (checkedLevels != 1)
            return "ready without a chosen level";
        for (int n = 1; n <= 3; ++n)
            if (f.Option(n)->isChecked())
                out.level = kLevels[n - 1];
        return top == 2 + int(out.level) ? QString() : "ready shows the wrong card";
    }
    // asking or finished: the played level is the chosen one
    if (checkedLevels != 1 || !f.Option(levelOption(out.level))->isChecked())
        return "playing a level that is not chosen";
    if (caption != QString("ввод"))
        return "playing with a wrong caption";
    if (out.score != greens)
        return "the score is not the number of green indicators";
    if (answersOn) {
        out.phase = Phase::Asking;
        out.k = step;
        if (c1e || !c2e || step < 1 || step > 10 || shownIndicators != step || coloured != step - 1)
            return "asking state broken";
        if (top != 5 + 10 * int(out.level) + step - 1)
            return "asking shows the wrong picture";
        const ExpectedQuestion &q = expectedQuestion(out.level, step);
        if (f.Label(1)->text() != QString::fromUtf8(q.prompt) || f.Label(5)->text() != QString::fromUtf8(q.answers[3]))
            return "asking shows the wrong texts";
        return {};
    }
    out.phase = Phase::Finished;
    if (!c1e || c2e || step != 11 || shownIndicators != 10 || coloured != 10 || !textsEmpty || top != 39)
        return "finished state broken";
    return {};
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    useWindowLook();
    const qint64 events = argc > 1 ? QByteArray(argv[1]).toLongLong() : 100000;
    const quint32 seed = argc > 2 ? QByteArray(argv[2]).toUInt() : 20261214u;
    QRandomGenerator random(seed);

    auto form = startWindow();
    Snapshot before;
    QString problem = classify(*form, before);
    QList<QWidget *> controls = form->findChildren<QWidget *>();
    int attempts = 0;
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
            QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
        } else if (kind < 97) {
            static const Qt::Key keys[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Space,
                                           Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
            const Qt::Key key = keys[random.bounded(8)];
            event = QString("key %1 on %2").arg(int(key), 0, 16).arg(
                QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString("nothing"));
            QTest::keyClick(form->windowHandle(), key);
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
            problem = QString("illegal step from state %1 (question %2) to %3 (question %4)")
                          .arg(int(before.phase)).arg(before.k).arg(int(after.phase)).arg(after.k);
        attempts += before.phase == Phase::Finished && after.phase == Phase::Graded;
        if (!problem.isEmpty())
            std::fprintf(stderr, "FAIL: seed %u, event %lld (%s): %s\n", seed, i, qPrintable(event),
                         qPrintable(problem));
        before = after;
    }
    const bool passed = problem.isEmpty();
    std::printf("stress: %lld random events, seed %u, %d attempts graded\n", events, seed, attempts);
    std::printf("%d passed, %d failed\n", passed ? 1 : 0, passed ? 0 : 1);
    return passed ? 0 : 1;
}
