#pragma once
// Shared helpers of the window tests: a window as the program starts it, and
// clicks delivered the way the platform delivers them.

#include "test_window.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <memory>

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

// A mouse click at a point of the client area, routed by the toolkit to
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

inline QImage shown(QWidget *w, QRect r) { return w->grab(r).toImage().convertToFormat(QImage::Format_RGB32); }

// The letters of the right answers, by level, as the answer key gives them.
inline const char *rightLetters(Level level)
{
    switch (level) {
    case Level::Easy: return "BABCDCBABC";
    case Level::Medium: return "DABADCBCAD";
    case Level::Hard: break;
    }
    return "BDABCADBDC";
}

inline int levelOption(Level level) { return 1 + static_cast<int>(level); }
inline int letterOption(char letter) { return 4 + (letter - 'A'); }

inline QColor indicatorColour(const Form1 &form, int k)
{
    return form.Label(k + 5)->palette().color(QPalette::Window);
}

// Plays one test by clicking as a pupil does: "Ok", the level, "начать", then
// for each question the letter given ('-': choose nothing new) and "ввод".
inline void playTest(Form1 &form, Level level, const QString &letters)
{
    clickOn(form, form.Command(3));
    clickOn(form, form.Option(levelOption(level)));
    clickOn(form, form.Command(2));
    for (QChar letter : letters) {
        if (letter != '-')
            clickOn(form, form.Option(letterOption(letter.toLatin1())));
        clickOn(form, form.Command(2));
    }
}

// Answers with exactly `right` right letters: the first ones right, the rest
// one letter off.
inline QString answersWithScore(Level level, int right)
{
    QString letters = QString::fromLatin1(rightLetters(level));
    for (int i = right; i < letters.size(); ++i)
        letters[i] = QChar('A' + (letters[i].toLatin1() - 'A' + 1) % 4);
    return letters;
}
