#pragma once
// Shared helpers of the window tests: a window as the program starts it,
// clicks delivered the way Qt's platform plugin delivers them, and the
// values the window must show, written out here once for all the tests.

#include "expected_questions.h"
#include "form1.h"
#include "picture_box.h"
#include "window_look.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <memory>

Q_DECLARE_METATYPE(Level)

// The word for a level in click scripts and row names.
inline const char *levelWord(Level level)
{
    return level == Level::Easy ? "easy" : level == Level::Medium ? "medium" : "hard";
}

// The window's colours.
namespace colour {
inline const QColor background(0, 0, 64), grey(213, 214, 223), navy(0, 0, 128), green(0, 128, 0), red(192, 0, 0),
    white(255, 255, 255);
}

// The flag a control was given itself, whatever its frame says.
inline bool ownEnabled(const QWidget *w) { return !w->testAttribute(Qt::WA_ForceDisabled); }
inline bool ownVisible(const QWidget *w) { return !w->isHidden(); }

inline std::unique_ptr<Form1> startWindow()
{
    auto form = std::make_unique<Form1>();
    form->Load();
    form->showCentred();
    form->activateWindow();
    if (!QTest::qWaitForWindowExposed(form.get()) || !QTest::qWaitForWindowActive(form.get()))
        qFatal("the window did not come up");
    return form;
}

// A mouse click at a point of the client area, routed by Qt to
// whatever control lies on top there, as a pupil's click is.
inline void clickAt(Form1 &form, QPoint p)
{
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, Qt::NoModifier, p);
    QApplication::processEvents();
}

inline void clickOn(Form1 &form, QWidget *control)
{
    clickAt(form, control->mapTo(&form, control->rect().center()));
}

// The number of the picture the pupil sees: the visible image box with the
// highest number (1 for the title picture).
inline int topVisiblePicture(const Form1 &form)
{
    for (int n = 39; n >= 2; --n)
        if (ownVisible(form.Image(n)))
            return n;
    return 1;
}

inline QList<int> visibleGradePictures(const Form1 &form)
{
    QList<int> shown;
    for (int n = 35; n <= 38; ++n)
        if (ownVisible(form.Image(n)))
            shown << n;
    return shown;
}

inline QImage shown(QWidget *w, QRect r) { return w->grab(r).toImage().convertToFormat(QImage::Format_RGB32); }

// The colour at a point given in the window's own pixels, at any device pixel ratio.
inline QColor colourAt(const QImage &image, QPoint p)
{
    const qreal ratio = image.devicePixelRatio();
    return image.pixelColor(int(p.x() * ratio), int(p.y() * ratio));
}

// What the numbers in the controls' names stand for, written out again here
// and kept apart from the program's own names for them.
namespace expected_roles {
inline int levelOption(Level level) { return 1 + static_cast<int>(level); }
inline int letterOption(char letter) { return 4 + (letter - 'A'); }
inline int levelCard(Level level) { return 2 + static_cast<int>(level); }
inline int gradePicture(int mark) { return 33 + mark; }
inline int firstIllustration(Level level) { return 5 + 10 * static_cast<int>(level); }
} // namespace expected_roles

inline QColor indicatorColour(const Form1 &form, int k)
{
    return form.Label(k + 5)->palette().color(QPalette::Window);
}

// Clicks as a pupil does, one word a click: "ok", "easy", "medium", "hard",
// "start" or "next" (Command2), "grade", or a letter "A" to "D".
inline void play(Form1 &form, const QString &script)
{
    for (const QString &word : script.split(' ', Qt::SkipEmptyParts)) {
        const auto level = std::find_if(kLevels.begin(), kLevels.end(), [&](Level l) { return word == levelWord(l); });
        if (word == "ok")
            clickOn(form, form.Command(3));
        else if (level != kLevels.end())
            clickOn(form, form.Option(expected_roles::levelOption(*level)));
        else if (word == "start" || word == "next")
            clickOn(form, form.Command(2));
        else if (word == "grade")
            clickOn(form, form.Command(1));
        else if (word.size() == 1 && word[0] >= 'A' && word[0] <= 'D')
            clickOn(form, form.Option(expected_roles::letterOption(word[0].toLatin1())));
        else
            qFatal("unknown step %s", qPrintable(word));
    }
}

// " A next B next …": for each question the letter given ('-': choose
// nothing new), then "ввод".
inline QString answering(const QString &letters)
{
    QString script;
    for (QChar letter : letters)
        script += letter == '-' ? QString(" next") : QString(" %1 next").arg(letter);
    return script;
}

// Plays one test by clicking as a pupil does: "Ok", the level, "начать",
// then the answers.
inline void playTest(Form1 &form, Level level, const QString &letters)
{
    play(form, QString("ok %1 start").arg(levelWord(level)) + answering(letters));
}

// Answers with exactly `right` right letters: the first ones right, the rest
// one letter off.
inline QString answersWithScore(Level level, int right)
{
    QString letters = rightLetters(level);
    for (int i = right; i < letters.size(); ++i)
        letters[i] = QChar('A' + (letters[i].toLatin1() - 'A' + 1) % 4);
    return letters;
}

// What the handlers set, in one line: the six variables, the caption of
// Command2, and the visible and enabled flags of the buttons and frames.
// "+" is visible or enabled, "-" not; option groups read as one when they agree.
inline QString handlerState(const Form1 &f)
{
    const AttemptState &s = f.state();
    auto flag = [](bool b) { return b ? '+' : '-'; };
    auto group = [&](int first, int last) {
        int on = 0;
        for (int n = first; n <= last; ++n)
            on += ownEnabled(f.Option(n));
        return on == 0 ? QString("-") : on == last - first + 1 ? QString("+") : QString("mixed");
    };
    QString line = QString("steps %1 %2 %3, scores %4 %5 %6, ")
                       .arg(s.EasyStep).arg(s.MediumStep).arg(s.HardStep)
                       .arg(s.EasyScore).arg(s.MediumScore).arg(s.HardScore);
    for (int n = 1; n <= 3; ++n)
        line += QString("Command%1 %2%3, ").arg(n).arg(flag(ownVisible(f.Command(n)))).arg(flag(ownEnabled(f.Command(n))));
    line += QString("caption %1, ").arg(f.Command(2)->text());
    for (int n = 1; n <= 3; ++n)
        line += QString("Frame%1 %2, ").arg(n).arg(flag(ownEnabled(f.Frame(n))));
    return line + QString("levels %1, letters %2").arg(group(1, 3), group(4, 7));
}
