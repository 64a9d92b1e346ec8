#pragma once
// What both start-up probes share: report on standard output once the first
// frame has been painted and the window's own after-show work is done, then quit.

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>

// Calls `report` once, after the window's first paint has finished.
class FirstFrameProbe : public QObject
{
    Q_OBJECT

public:
    FirstFrameProbe(QWidget *window, std::function<void()> report) : report_(std::move(report))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The frame is flushed after this event; two turns of the loop also
            // let the window finish what it queued behind its first frame.
            QTimer::singleShot(0, [this] {
                std::printf("shown\n");
                std::fflush(stdout);
                QTimer::singleShot(0, [this] { report_(); QApplication::quit(); });
            });
        }
        return false;
    }

private:
    std::function<void()> report_;
    bool seen_ = false;
};

inline double millisecondsOf(const std::function<void()> &work)
{
    QElapsedTimer t;
    t.start();
    work();
    return t.nsecsElapsed() / 1e6;
}
