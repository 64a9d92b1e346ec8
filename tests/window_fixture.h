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
