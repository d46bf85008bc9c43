#include "toolkit/IdleWork.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <vector>

namespace tk {

namespace {

struct Waiting {
    QPointer<QObject> owner;
    std::function<void()> work;
};

struct FirstFrame {
    bool painted = false;
    std::vector<Waiting> waiting;
    int notRunYet = 0; // waiting, or on a timer
};

FirstFrame& firstFrame()
{
    static FirstFrame f;
    return f;
}

// With a zero timer, which runs when the event loop has handled every event
// already queued, the painting of the frame included: the turn after.
void nextTurn(QObject* owner, std::function<void()> work)
{
    auto* timer = new QTimer(owner);
    timer->setSingleShot(true);
    auto ran = std::make_shared<bool>(false);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, ran, work = std::move(work)] {
        *ran = true;
        --firstFrame().notRunYet;
        timer->deleteLater();
        work();
    });
    // An owner deleted first takes the work with it.
    QObject::connect(timer, &QObject::destroyed, [ran] {
        if (!*ran)
            --firstFrame().notRunYet;
    });
    timer->start(0);
}

void afterFirstFrame(QObject* owner, std::function<void()> work)
{
    ++firstFrame().notRunYet;
    if (firstFrame().painted)
        nextTurn(owner, std::move(work));
    else
        firstFrame().waiting.push_back({owner, std::move(work)});
}

} // namespace

void afterFirstFrame(std::function<void()> work)
{
    afterFirstFrame(QCoreApplication::instance(), std::move(work));
}

bool idleWorkPending()
{
    return firstFrame().notRunYet > 0;
}

bool firstFramePainted()
{
    return firstFrame().painted;
}

void noteFramePainted()
{
    FirstFrame& f = firstFrame();
    if (f.painted)
        return;
    f.painted = true;
    for (Waiting& w : f.waiting) {
        if (w.owner)
            nextTurn(w.owner, std::move(w.work));
        else
            --f.notRunYet; // its owner is gone
    }
    f.waiting.clear();
}

void IdleSteps::add(std::function<void()> step)
{
    steps_.push_back(std::move(step));
    schedule();
}

void IdleSteps::schedule()
{
    if (scheduled_ || steps_.empty())
        return;
    scheduled_ = true;
    afterFirstFrame(this, [this] { runOne(); });
}

void IdleSteps::runOne()
{
    scheduled_ = false;
    if (steps_.empty())
        return;
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
    schedule();
}

} // namespace tk
