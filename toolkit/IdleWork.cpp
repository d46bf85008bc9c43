#include "toolkit/IdleWork.h"

#include <QCoreApplication>

#include <vector>

namespace tk {

namespace {

struct FirstFrame {
    bool painted = false;
    std::vector<std::function<void()>> waiting;
    int notRunYet = 0; // waiting or posted
};

FirstFrame& firstFrame()
{
    static FirstFrame f;
    return f;
}

// In a later turn of the event loop, as a posted event behind those queued
// now (no timer): the frame being painted reaches the screen first.
void nextTurn(std::function<void()> work)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [work = std::move(work)] {
            work();
            --firstFrame().notRunYet;
        },
        Qt::QueuedConnection);
}

} // namespace

void afterFirstFrame(std::function<void()> work)
{
    ++firstFrame().notRunYet;
    if (firstFrame().painted)
        nextTurn(std::move(work));
    else
        firstFrame().waiting.push_back(std::move(work));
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
    for (auto& work : f.waiting)
        nextTurn(std::move(work));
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
    afterFirstFrame([self = QPointer<IdleSteps>(this)] {
        if (self)
            self->runOne();
    });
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
